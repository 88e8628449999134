/*
 * Turns the command line into an Options value and supplies the help and version texts. parse()
 * goes through the arguments once, left to right, and checks sizes and numbers with the two
 * helpers; the first bad argument ends it with error filled. A repeated option overwrites its
 * earlier value. Help and version are just flagged, so acting on them is left to the caller.
 */
#include "app/Options.h"

#include <cstdlib>
#include <cstring>

namespace {
// Exactly three conversions must succeed: the last %c is there to catch trailing text. "450x800"
// converts three and passes, "450x800p" converts four and "450x" two, and both fail. Each side may
// be 64 to 8192 inclusive, and out is written on success alone.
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

// Accepts text that strtoll reads to its end, so "12a" fails. out may be changed even then, so
// look at the result first.
bool parseNumber(const std::string& text, long long& out) {
    // With empty text strtoll would stop at once on the closing zero, and the test below would
    // accept it as 0.
    if (text.empty())
        return false;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return *end == '\0';
}
}  // namespace

std::string Options::version() {
    // Starts from a std::string because + cannot join two plain string literals.
    return std::string("tenkoro ") + TENKORO_VERSION + "\n";
}

// The asset folder is spliced into the middle of the text because it is known only at run time.
// The headless size of 640x1136 is written out here and set again in parse(), so change both
// together.
std::string Options::usage(const std::string& assetsFolder) {
    return "usage: tenkoro [OPTION]...\n"
           "       tenkoro --headless [OPTION]... [--script FILE|-]\n"
           "Tenkoro (天コロ), a casual management game of a company's hiring season, in Japanese.\n"
           "\n"
           "  --size WxH       the window's size in pixels; headless, the frame's (640x1136)\n"
           "  --save FILE      play on the saved game in FILE instead of the player's own\n"
           "                   ($XDG_DATA_HOME/tenkoro/settings.sqlite, or\n"
           "                   ~/.local/share/tenkoro/settings.sqlite); headless without --save\n"
           "                   plays on a temporary save that is removed at exit\n"
           "  --log FILE       also append the log to FILE\n"
           "  --assets DIR     read the game's files from DIR first (then $TENKORO_ASSETS, then\n"
           "                   " +
           assetsFolder +
           ")\n"
           "  --config FILE    a configuration file whose keys override the shipped ones\n"
           "  --stand-ins      show stand-ins for the advertisements and web pages (for tests)\n"
           "  --seed N         seed the game's random numbers with N (a run that repeats)\n"
           "  --headless       run without a window, driven by script lines (see the README)\n"
           "  --script FILE|-  headless: read the script lines from FILE (- or none: stdin)\n"
           "  --time EPOCH     headless: start the game's clock at EPOCH (seconds since 1970)\n"
           "  --version        print the name and version, then exit\n"
           "  -h, --help       print this help, then exit\n";
}

std::optional<Options> Options::parse(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the word after the option and moves i past it, so the loop does not read it as an
        // option of its own. The word may start with a dash, which lets "--seed -5" and "--script
        // -" work.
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
        } else if (arg == "--version") {
            o.showVersion = true;
        } else if (arg == "--size") {
            if (!value(v))
                return std::nullopt;
            if (!parseSize(v, o.size)) {
                error = "--size wants WIDTHxHEIGHT, for example 450x800";
                return std::nullopt;
            }
            // Remembers that the size was asked for, so that the headless default below does not
            // replace it.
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
            // The upper bound is the largest uint32_t, 4294967295, so the cast below loses
            // nothing.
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
            // Words without a dash end here too, as there are no positional arguments.
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    // Decided after the loop so that the order of options does not matter: "--size 450x800
    // --headless" keeps 450x800, while "--headless" alone changes the default to 640x1136.
    if (o.headless && !o.sizeGiven)
        o.size = {640, 1136};
    return o;
}
