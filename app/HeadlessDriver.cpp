#include "app/HeadlessDriver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "app/AppRuntime.h"
#include "app/SceneDump.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "src/core/DesignSpace.h"

namespace {
// A fixed step, so a script passes the same amount of game time however fast the machine is.
constexpr double kFrame = 1.0 / 60;
constexpr int kTouchId = 0;
// Coordinates beyond this are a mistake in the script, not a place on any screen.
constexpr double kFarthest = 100000;

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// A decimal number written out: digits with an optional sign and point ("0x10", "1e39", "inf"
// and "nan" are bad arguments, not numbers).
bool toNumber(const std::string& text, double& out) {
    static const std::regex kDecimal(R"([-+]?([0-9]+(\.[0-9]*)?|\.[0-9]+))");
    // With exponents ruled out by the pattern, 32 characters also keep the value far inside the
    // range of a double.
    if (text.size() > 32 || !std::regex_match(text, kDecimal))
        return false;
    out = std::strtod(text.c_str(), nullptr);
    return true;
}

// A whole decimal number within 32 bits.
bool toInt(const std::string& text, long& out) {
    // Ten digits are as many as a 32-bit number can have, so 2147483647 matches and a text of
    // eleven digits is refused before it is converted.
    static const std::regex kWhole(R"([-+]?[0-9]{1,10})");
    if (!std::regex_match(text, kWhole))
        return false;
    out = std::strtol(text.c_str(), nullptr, 10);
    return out >= INT32_MIN && out <= INT32_MAX;
}

// Reads count numbers from words[first...]; error names the first word that is not one.
bool numbers(const std::vector<std::string>& words, std::size_t first, std::size_t count,
             std::vector<double>& out, std::string& error) {
    out.clear();
    // The words are read without a bounds check; this relies on execute() having enforced the word
    // counts in kCommands.
    for (std::size_t i = first; i < first + count; ++i) {
        double v = 0;
        if (!toNumber(words[i], v)) {
            error = "not a number: " + words[i];
            return false;
        }
        if (std::fabs(v) > kFarthest) {
            error = "out of reach (more than 100000 from 0): " + words[i];
            return false;
        }
        out.push_back(v);
    }
    return true;
}

void say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // Flushed line by line, so a program reading through a pipe gets the answer before it sends
    // its next command.
    std::fflush(stdout);
}

// JSON text; bytes that are not UTF-8 become U+FFFD instead of stopping the run.
template <typename Json>
std::string jsonText(const Json& j, int indent = -1) {
    return j.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string jsonQuoted(const std::string& text) {
    return jsonText(nlohmann::json(text));
}

// A stored value as every store command prints it: 7, or the text in the dump's JSON quoting.
std::string printed(const engine::SettingsStore::Entry& entry) {
    return entry.isInt ? std::to_string(entry.number) : jsonQuoted(entry.text);
}

// The line was split on white space and is joined with single spaces, so a run of blanks inside a
// text comes out as one.
std::string restOf(const std::vector<std::string>& words, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < words.size(); ++i)
        out += (i > from ? " " : "") + words[i];
    return out;
}
}  // namespace

int HeadlessDriver::run(std::istream& in) {
    std::string line;
    int number = 0;
    while (!quit_ && std::getline(in, line)) {
        ++number;
        // Only a line that starts with "#" is a comment: "#" inside a line is data (the host's
        // replies are "id#title#price").
        std::vector<std::string> words = splitWords(line);
        if (words.empty() || words[0][0] == '#')
            continue;
        std::string error;
        if (!execute(words, error)) {
            std::fprintf(stderr, "error: line %d: %s\n", number, error.c_str());
            std::fflush(stderr);
            return 2;
        }
        // The player said yes to quitting.
        if (engine::Director::shared().quitRequested())
            quit_ = true;
    }
    return 0;
}

void HeadlessDriver::frames(int count) {
    for (int i = 0; i < count; ++i)
        runtime_.frame(kFrame);
}

// Every command: its name, its form for error lines, the number of words after the name it
// takes, and its handler (handed the whole line, the name first).
const HeadlessDriver::Command HeadlessDriver::kCommands[] = {
    {"frames", "frames N", 1, 1, &HeadlessDriver::runFrames},
    {"wait", "wait SECONDS", 1, 1, &HeadlessDriver::runFrames},
    {"down", "down X Y", 2, 2, &HeadlessDriver::touch},
    {"move", "move X Y", 2, 2, &HeadlessDriver::touch},
    {"up", "up X Y", 2, 2, &HeadlessDriver::touch},
    {"tap", "tap X Y", 2, 2, &HeadlessDriver::touch},
    {"drag", "drag X1 Y1 X2 Y2 [STEPS]", 4, 5, &HeadlessDriver::drag},
    {"key", "key Escape|Return|1|2|3|4|5", 1, 1, &HeadlessDriver::key},
    {"wheel", "wheel X Y TURNS (TURNS > 0 away from the player)", 3, 3, &HeadlessDriver::wheel},
    {"background", "background", 0, 0, &HeadlessDriver::lifecycle},
    {"foreground", "foreground", 0, 0, &HeadlessDriver::lifecycle},
    {"restart", "restart", 0, 0, &HeadlessDriver::lifecycle},
    {"native", "native EVENT DATA VALUE (- for empty data)", 3, 3, &HeadlessDriver::native},
    {"host",
     "host purchase success|fail|timeout|cancel, host info success|timeout|invalid|fail, host "
     "share done|cancel or host stand-ins on|off",
     2, 2, &HeadlessDriver::host},
    {"log", "log", 0, 0, &HeadlessDriver::log},
    {"store", "store set KEY int|str VALUE, store get KEY or store dump [changed]", 1, kAnyCount,
     &HeadlessDriver::store},
    {"dump", "dump [FILE] or dump shown [NAME]", 0, 2, &HeadlessDriver::dump},
    {"screenshot", "screenshot FILE", 1, 1, &HeadlessDriver::screenshot},
    {"draw", "draw", 0, 0, &HeadlessDriver::draw},
    {"quit", "quit", 0, 0, &HeadlessDriver::quit},
};

bool HeadlessDriver::execute(const std::vector<std::string>& words, std::string& error) {
    for (const Command& command : kCommands) {
        if (words[0] != command.name)
            continue;
        std::size_t count = words.size() - 1;
        bool fits = count >= command.minWords && count <= command.maxWords;
        // A handler runs only when the word count fits, so it may index the name and minWords
        // words after it without checking. Words beyond that are optional, and the handler has to
        // look at the size itself.
        if (fits && (this->*command.handler)(words, error))
            return true;
        // When the handler refused the line, its reason stands before the usage. With a wrong word
        // count, as in "drag 1 2", the usage stands alone.
        error = (fits ? error + "; usage: " : "usage: ") + command.usage;
        return false;
    }
    // No name matched. The list comes from the same table, so a new command shows up in it by
    // itself.
    error = "unknown command " + words[0] + "; commands:";
    for (const Command& command : kCommands)
        error += std::string(" ") + command.name;
    return false;
}

bool HeadlessDriver::runFrames(const std::vector<std::string>& w, std::string& error) {
    double count = 0;
    if (!toNumber(w[1], count)) {
        error = "not a number: " + w[1];
        return false;
    }
    // The bound also keeps the conversion to int below in range: 10000000 seconds at 60 frames
    // each are 600000000, which still fits.
    if (count < 0 || count > 10'000'000) {
        error = w[0] + " wants a count from 0 to 10000000";
        return false;
    }
    bool inFrames = w[0] == "frames";
    // Fractions are fine for wait, which counts seconds, but a part of a frame cannot be run.
    if (inFrames && count != std::floor(count)) {
        error = "frames wants a whole number";
        return false;
    }
    // Adding 0.5 before the cut rounds seconds to the nearest frame: "wait 0.01" gives 0.6 + 0.5 =
    // 1.1 and so one frame, and "wait 0.5" gives 30.5 and so 30.
    frames(static_cast<int>(inFrames ? count : count * 60 + 0.5));
    return true;
}

bool HeadlessDriver::touch(const std::vector<std::string>& w, std::string& error) {
    std::vector<double> n;
    if (!numbers(w, 1, 2, n, error))
        return false;
    engine::TouchDispatcher& touches = engine::TouchDispatcher::shared();
    engine::Vec2 p =
        DesignSpace::designToWorld({static_cast<float>(n[0]), static_cast<float>(n[1])});
    const std::string& cmd = w[0];
    if (cmd == "down" || cmd == "tap")
        touches.touchBegan(kTouchId, p);
    if (cmd == "move")
        touches.touchMoved(kTouchId, p);
    if (cmd == "tap")
        frames(1);
    if (cmd == "up" || cmd == "tap")
        touches.touchEnded(kTouchId, p);
    if (cmd == "tap")
        frames(1);
    return true;
}

bool HeadlessDriver::drag(const std::vector<std::string>& w, std::string& error) {
    std::vector<double> n;
    if (!numbers(w, 1, w.size() - 1, n, error))
        return false;
    double steps = w.size() == 6 ? n[4] : 10;
    if (steps < 1 || steps > 10000 || steps != std::floor(steps)) {
        error = "drag wants 1 to 10000 steps";
        return false;
    }
    engine::TouchDispatcher& touches = engine::TouchDispatcher::shared();
    engine::Vec2 from =
        DesignSpace::designToWorld({static_cast<float>(n[0]), static_cast<float>(n[1])});
    engine::Vec2 to =
        DesignSpace::designToWorld({static_cast<float>(n[2]), static_cast<float>(n[3])});
    touches.touchBegan(kTouchId, from);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i / steps);
        touches.touchMoved(kTouchId, from + (to - from) * t);
        frames(1);
    }
    touches.touchEnded(kTouchId, to);
    return true;
}

// A key as the window passes it on; a key the game has no use for is no error, a name the
// window never sends is.
bool HeadlessDriver::key(const std::vector<std::string>& w, std::string& error) {
    static const std::set<std::string> kKeys = {"Escape", "Return", "1", "2", "3", "4", "5"};
    if (!kKeys.count(w[1])) {
        error = "unknown key " + w[1];
        return false;
    }
    runtime_.key(w[1]);
    return true;
}

bool HeadlessDriver::wheel(const std::vector<std::string>& w, std::string& error) {
    std::vector<double> n;
    if (!numbers(w, 1, 3, n, error))
        return false;
    runtime_.wheel(DesignSpace::designToWorld({static_cast<float>(n[0]), static_cast<float>(n[1])}),
                   static_cast<float>(n[2]));
    return true;
}

bool HeadlessDriver::lifecycle(const std::vector<std::string>& w, std::string& error) {
    if (w[0] == "background")
        runtime_.background();
    if (w[0] == "foreground")
        runtime_.foreground();
    if (w[0] == "restart" && !runtime_.restart()) {
        error = "the game could not start again";
        return false;
    }
    return true;
}

bool HeadlessDriver::native(const std::vector<std::string>& w, std::string& error) {
    long value = 0;
    if (!toInt(w[3], value)) {
        error = "not a whole number: " + w[3];
        return false;
    }
    // An empty word cannot be written on a line split at white space, so a lone "-" stands for
    // empty data.
    runtime_.host().sendToGame(w[1], w[2] == "-" ? "" : w[2], static_cast<int>(value));
    return true;
}

bool HeadlessDriver::host(const std::vector<std::string>& w, std::string& error) {
    // The host judges the pair of words itself; the table above only makes sure that there are
    // two.
    if (runtime_.host().configure(w[1], w[2]))
        return true;
    error = "unknown host setting " + w[1] + " " + w[2];
    return false;
}

bool HeadlessDriver::log(const std::vector<std::string>&, std::string&) {
    for (const std::string& line : engine::Log::takeRecent())
        say(line);
    return true;
}

// The shown tree, the host's overlay last as in the whole dump; or the shown subtree of the
// first node of that name (null when none is shown).
bool HeadlessDriver::dumpShown(const std::vector<std::string>& w) {
    engine::Scene* scene = engine::Director::shared().runningScene();
    engine::Node* overlay = engine::Director::shared().overlay();
    if (!scene) {
        say("null");
        return true;
    }
    if (w.size() == 3) {
        const engine::Node* node = SceneDump::findShown(*scene, w[2]);
        if (!node && overlay)
            node = SceneDump::findShown(*overlay, w[2]);
        say(node ? jsonText(SceneDump::dumpShown(*node)) : "null");
        return true;
    }
    nlohmann::ordered_json j = SceneDump::dumpShown(*scene);
    if (overlay && overlay->isShown() && j.is_object())
        j["children"].push_back(SceneDump::dumpShown(*overlay));
    say(jsonText(j));
    return true;
}

bool HeadlessDriver::screenshot(const std::vector<std::string>& w, std::string& error) {
    // Frames are not drawn in a headless run, so the picture has to be drawn before there is one
    // to save.
    engine::Director::shared().drawScene();
    if (runtime_.renderer().saveFrame(w[1]))
        return true;
    error = "cannot write the screenshot " + w[1];
    return false;
}

// Headless frames draw nothing; this draws the current one as a window would show it, without
// the cost of writing a file (how the launch's first frame is timed).
bool HeadlessDriver::draw(const std::vector<std::string>&, std::string&) {
    engine::Director::shared().drawScene();
    return true;
}

bool HeadlessDriver::quit(const std::vector<std::string>&, std::string&) {
    // Only raises the flag. run() tests it before it reads the next line, so the rest of the
    // script stays unread and the exit code is 0.
    quit_ = true;
    return true;
}

bool HeadlessDriver::dump(const std::vector<std::string>& w, std::string& error) {
    if (w.size() > 1 && w[1] == "shown")
        return dumpShown(w);
    if (w.size() > 2) {
        error = "dump takes one file";
        return false;
    }
    engine::Scene* scene = engine::Director::shared().runningScene();
    nlohmann::ordered_json j = scene ? SceneDump::dump(*scene) : nlohmann::ordered_json(nullptr);
    // What the host shows over the game (advertisements, web views, alerts) is drawn after the
    // scene and takes touches before it: the scene's last child, as it is seen on top.
    engine::Node* overlay = engine::Director::shared().overlay();
    if (scene && overlay)
        j["children"].push_back(SceneDump::dump(*overlay));
    if (w.size() == 1) {
        say(jsonText(j));
        return true;
    }
    std::ofstream out(w[1]);
    out << jsonText(j, 1) << '\n';
    if (!out) {
        error = "cannot write " + w[1];
        return false;
    }
    return true;
}

bool HeadlessDriver::store(const std::vector<std::string>& w, std::string& error) {
    engine::SettingsStore& s = engine::SettingsStore::shared();
    if ((w.size() == 2 || (w.size() == 3 && w[2] == "changed")) && w[1] == "dump") {
        storeDump(w.size() == 3);
        return true;
    }
    if (w.size() == 3 && w[1] == "get") {
        std::optional<engine::SettingsStore::Entry> entry = s.entry(w[2]);
        say(w[2] + "=" + (entry ? printed(*entry) : "absent"));
        return true;
    }
    if (w.size() >= 4 && w[1] == "set" && (w[3] == "int" || w[3] == "str"))
        return storeSet(w, error);
    error = "not a store command";
    return false;
}

// With onlyChanged, only the entries that read otherwise than in this run's last dump (all of them
// the first time); keys are never removed, so nothing else can have changed.
void HeadlessDriver::storeDump(bool onlyChanged) {
    // One write for the whole store: a reader gets it at once, not a line at a time.
    std::string lines;
    for (const engine::SettingsStore::Entry& entry : engine::SettingsStore::shared().dump()) {
        std::string value = printed(entry);
        std::string& last = dumpedStore_[entry.key];
        if (!onlyChanged || value != last)
            lines += entry.key + "=" + value + "\n";
        last = std::move(value);
    }
    std::fputs(lines.c_str(), stdout);
    std::fflush(stdout);
}

// The value is printed once it is in the file; a write that did not get there is an error.
bool HeadlessDriver::storeSet(const std::vector<std::string>& w, std::string& error) {
    engine::SettingsStore& s = engine::SettingsStore::shared();
    engine::SettingsStore::Entry entry{w[2], w[3] == "int", 0, ""};
    if (entry.isInt) {
        long v = 0;
        // The count is tested first, so w[4] is there when toInt reads it; exactly one word may
        // follow int.
        if (w.size() != 5 || !toInt(w[4], v) || v < INT32_MIN || v > INT32_MAX) {
            error = "store set KEY int wants a whole number";
            return false;
        }
        entry.number = v;
    } else {
        entry.text = restOf(w, 4);
    }
    bool written = entry.isInt ? s.setInt(entry.key, static_cast<int>(entry.number))
                               : s.setString(entry.key, entry.text);
    if (!written) {
        error = "the write of " + entry.key + " did not reach the saved game";
        return false;
    }
    say(entry.key + "=" + printed(entry));
    return true;
}
