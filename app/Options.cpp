#include "app/Options.h"

#include <cstdlib>
#include <cstring>

namespace {
bool parseSize(const std::string& text, engine::Size& out) {
    int w = 0, h = 0;
    char x = 0;
    char rest = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || (x != 'x' && x != 'X'))
        return false;
    if (w < 64 || h < 64 || w > 8192 || h > 8192)
        return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

bool parseNumber(const std::string& text, long long& out) {
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0';
}
}  // namespace

const char* Options::usage() {
    return "usage: tenkoro [--size WxH] [--save FILE] [--log FILE] [--assets DIR] [--config FILE] "
           "[--stand-ins]\n"
           "       tenkoro --headless [--size WxH] [--save FILE] [--time EPOCH] [--seed N] "
           "[--script FILE|-] [--config FILE] [--stand-ins]\n";
}

std::optional<Options> Options::parse(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        long long n = 0;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--stand-ins") {
            o.standIns = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--size") {
            if (!value(v))
                return std::nullopt;
            if (!parseSize(v, o.size)) {
                error = "--size wants WIDTHxHEIGHT, for example 450x800";
                return std::nullopt;
            }
            o.sizeGiven = true;
        } else if (arg == "--save") {
            if (!value(o.savePath))
                return std::nullopt;
        } else if (arg == "--log") {
            if (!value(o.logPath))
                return std::nullopt;
        } else if (arg == "--assets") {
            if (!value(o.assetsDir))
                return std::nullopt;
        } else if (arg == "--config") {
            if (!value(o.configPath))
                return std::nullopt;
        } else if (arg == "--script") {
            if (!value(o.script))
                return std::nullopt;
        } else if (arg == "--time") {
            if (!value(v))
                return std::nullopt;
            if (!parseNumber(v, n) || n < 0 || n > 0xFFFFFFFFLL) {
                error = "--time wants seconds since the epoch";
                return std::nullopt;
            }
            o.time = static_cast<uint32_t>(n);
        } else if (arg == "--seed") {
            if (!value(v))
                return std::nullopt;
            if (!parseNumber(v, n)) {
                error = "--seed wants a whole number";
                return std::nullopt;
            }
            o.seed = static_cast<long>(n);
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    if (o.headless && !o.sizeGiven)
        o.size = {640, 1136};
    return o;
}
