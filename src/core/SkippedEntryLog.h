#pragma once

#include <string>

// The log lines of one saved list being read back: the first few entries that had to be left
// out are named, the rest only counted in one closing line, so a list edited into thousands of
// bad entries cannot flood the log.
class SkippedEntryLog {
public:
    static constexpr int kNamedLines = 10;

    explicit SkippedEntryLog(std::string listName);

    // One entry left out (or moved), and why.
    void skip(const std::string& line);
    // Writes the count of the entries that were not named; nothing when all were.
    void finish();
    int count() const { return count_; }

private:
    std::string listName_;
    int count_ = 0;
};
