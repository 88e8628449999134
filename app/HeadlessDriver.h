#pragma once

#include <cstddef>
#include <istream>
#include <limits>
#include <map>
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
    using Handler = bool (HeadlessDriver::*)(const std::vector<std::string>& words,
                                             std::string& error);
    static constexpr std::size_t kAnyCount = std::numeric_limits<std::size_t>::max();
    struct Command {
        const char* name;
        const char* usage;
        std::size_t minWords;
        std::size_t maxWords;
        Handler handler;
    };
    static const Command kCommands[];

    // Runs one line; false with error set (ending in the command's usage) when the line is bad.
    bool execute(const std::vector<std::string>& words, std::string& error);
    void frames(int count);
    bool runFrames(const std::vector<std::string>& words, std::string& error);
    bool touch(const std::vector<std::string>& words, std::string& error);
    bool drag(const std::vector<std::string>& words, std::string& error);
    bool key(const std::vector<std::string>& words, std::string& error);
    bool wheel(const std::vector<std::string>& words, std::string& error);
    bool lifecycle(const std::vector<std::string>& words, std::string& error);
    bool native(const std::vector<std::string>& words, std::string& error);
    bool host(const std::vector<std::string>& words, std::string& error);
    bool log(const std::vector<std::string>& words, std::string& error);
    bool store(const std::vector<std::string>& words, std::string& error);
    void storeDump(bool onlyChanged);
    bool storeSet(const std::vector<std::string>& words, std::string& error);
    bool dump(const std::vector<std::string>& words, std::string& error);
    bool dumpShown(const std::vector<std::string>& words);
    bool screenshot(const std::vector<std::string>& words, std::string& error);
    bool draw(const std::vector<std::string>& words, std::string& error);
    bool quit(const std::vector<std::string>& words, std::string& error);

    AppRuntime& runtime_;
    bool quit_ = false;
    // Each key as the last store dump printed it.
    std::map<std::string, std::string> dumpedStore_;
};
