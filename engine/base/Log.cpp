#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <set>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    FILE* file = nullptr;
    bool quiet = false;
    std::vector<std::string> recent;
    std::set<std::string> onceKeys;
};

LogState& state() {
    static LogState s;
    return s;
}

// Bounds what accumulates when nobody reads the recent lines (a long desktop session).
constexpr std::size_t kMaxRecent = 10000;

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
    if (s.recent.size() >= kMaxRecent)
        s.recent.erase(s.recent.begin());
    s.recent.push_back(line);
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
    std::vector<std::string> out;
    out.swap(s.recent);
    return out;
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
