#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"

// What the command line asked for.
struct Options {
    bool headless = false;
    engine::Size size{450, 800};
    bool sizeGiven = false;
    std::string savePath;
    std::optional<uint32_t> time;
    std::optional<long> seed;
    std::string script;
    std::string logPath;
    std::string assetsDir;
    std::string configPath;
    // The advertisement and web-page stand-ins, for tests and the bot.
    bool standIns = false;
    bool help = false;
    bool showVersion = false;

    // Parses argv; on a bad argument fills error and returns nothing.
    static std::optional<Options> parse(int argc, char** argv, std::string& error);
    // The help, naming the asset folder read when none is given.
    static std::string usage(const std::string& assetsFolder);
    static std::string version();
};
