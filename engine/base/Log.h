#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine log: one line per message, to stderr and optionally to a file. The driver reads back
// what was written since its last look, so scripts and tests can see host calls and errors.
class Log {
public:
    // Line breaks inside the message are written as \n so that it stays one line.
    static void write(const std::string& message);
    // Also append every line to this file (empty path stops it). False when it cannot be opened.
    static bool toFile(const std::string& path);
    // Keep stderr quiet (tests and the headless driver's own output stay readable).
    static void setQuiet(bool quiet);
    // Lines written since the last call, oldest first.
    static std::vector<std::string> takeRecent();
    // Logs the line once per key for the life of the process (missing pictures and the like).
    static void once(const std::string& key, const std::string& line);
};

}  // namespace engine
