#include "engine/base/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>

namespace engine {

namespace {
// Bounds what accumulates when nobody reads the recent lines (a long desktop session).
constexpr std::size_t kMaxRecent = 10000;

// The recent lines in a ring: once it is full, each new line takes the oldest one's place, so a
// line costs the same however many are kept.
class RecentLines {
public:
    void push(std::string line) {
        if (lines_.size() < kMaxRecent) {
            lines_.push_back(std::move(line));
            return;
        }
        lines_[oldest_] = std::move(line);
        oldest_ = (oldest_ + 1) % kMaxRecent;
    }
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(lines_);
        std::rotate(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(oldest_), out.end());
        oldest_ = 0;
        return out;
    }

private:
    std::vector<std::string> lines_;
    std::size_t oldest_ = 0;
};

struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool quiet = false;
    RecentLines recent;
    std::set<std::string> onceKeys;
};

LogState& state() {
    static LogState s;
    return s;
}

// A message with line breaks (a multi-line text in it) still takes one line.
std::string oneLine(const std::string& message) {
    std::string out;
    out.reserve(message.size());
    for (char c : message) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}
}  // namespace

void Log::write(const std::string& message) {
    std::string line = oneLine(message);
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (!s.quiet) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
    }
    if (s.file) {
        std::fprintf(s.file, "%s\n", line.c_str());
        std::fflush(s.file);
    }
    s.recent.push(std::move(line));
}

bool Log::toFile(const std::string& path) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file)
        std::fclose(s.file);
    s.file = nullptr;
    if (path.empty())
        return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::setQuiet(bool quiet) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.quiet = quiet;
}

std::vector<std::string> Log::takeRecent() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    return s.recent.take();
}

void Log::once(const std::string& key, const std::string& line) {
    {
        LogState& s = state();
        std::lock_guard lock(s.mutex);
        if (!s.onceKeys.insert(key).second)
            return;
    }
    write(line);
}

}  // namespace engine
