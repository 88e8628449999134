#pragma once

#include <istream>
#include <string>
#include <vector>

class AppRuntime;

// Runs a script of commands, one a line, against the headless game. A bad line stops the run
// with "error: line N: ..." and exit code 2.
class HeadlessDriver {
public:
    explicit HeadlessDriver(AppRuntime& runtime) : runtime_(runtime) {}

    // Reads commands until the end or quit; returns the exit code.
    int run(std::istream& in);

private:
    // Runs one line; false with error set when the line is bad.
    bool execute(const std::vector<std::string>& words, std::string& error);
    void frames(int count);
    bool dump(const std::vector<std::string>& words, std::string& error);
    bool store(const std::vector<std::string>& words, std::string& error);

    AppRuntime& runtime_;
    bool quit_ = false;
};
