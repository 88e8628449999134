#include "app/HeadlessDriver.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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
constexpr double kFrame = 1.0 / 60;
constexpr int kTouchId = 0;

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// A finite decimal number ("nan" and "inf" are bad arguments, not numbers).
bool toNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(out);
}

bool toInt(const std::string& text, long& out) {
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0';
}

// Reads count numbers from words[first...]; error names the command's form otherwise.
bool numbers(const std::vector<std::string>& words, std::size_t first, std::size_t count,
             std::vector<double>& out, const std::string& form, std::string& error) {
    out.clear();
    for (std::size_t i = first; i < first + count; ++i) {
        double v = 0;
        if (i >= words.size() || !toNumber(words[i], v)) {
            error = "expected " + form;
            return false;
        }
        out.push_back(v);
    }
    return true;
}

void say(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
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
        std::size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::vector<std::string> words = splitWords(line);
        if (words.empty())
            continue;
        std::string error;
        if (!execute(words, error)) {
            std::fprintf(stderr, "error: line %d: %s\n", number, error.c_str());
            std::fflush(stderr);
            return 2;
        }
    }
    return 0;
}

void HeadlessDriver::frames(int count) {
    for (int i = 0; i < count; ++i)
        runtime_.frame(kFrame);
}

bool HeadlessDriver::execute(const std::vector<std::string>& w, std::string& error) {
    const std::string& cmd = w[0];
    std::vector<double> n;
    engine::TouchDispatcher& touches = engine::TouchDispatcher::shared();
    if (cmd == "frames" || cmd == "wait") {
        if (w.size() != 2 ||
            !numbers(w, 1, 1, n, cmd + (cmd == "frames" ? " N" : " SECONDS"), error)) {
            if (error.empty())
                error = "expected " + cmd + (cmd == "frames" ? " N" : " SECONDS");
            return false;
        }
        if (n[0] < 0 || n[0] > 10'000'000) {
            error = cmd + " wants a count from 0 to 10000000";
            return false;
        }
        if (cmd == "frames" && n[0] != std::floor(n[0])) {
            error = "frames wants a whole number";
            return false;
        }
        frames(static_cast<int>(cmd == "frames" ? n[0] : n[0] * 60 + 0.5));
        return true;
    }
    if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
        if (w.size() != 3 || !numbers(w, 1, 2, n, cmd + " X Y", error)) {
            if (error.empty())
                error = "expected " + cmd + " X Y";
            return false;
        }
        engine::Vec2 p =
            DesignSpace::toPoints({static_cast<float>(n[0]), static_cast<float>(n[1])});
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
    if (cmd == "drag") {
        if ((w.size() != 5 && w.size() != 6) ||
            !numbers(w, 1, w.size() - 1, n, "drag X1 Y1 X2 Y2 [STEPS]", error)) {
            if (error.empty())
                error = "expected drag X1 Y1 X2 Y2 [STEPS]";
            return false;
        }
        double steps = w.size() == 6 ? n[4] : 10;
        if (steps < 1 || steps > 10000 || steps != std::floor(steps)) {
            error = "drag wants 1 to 10000 steps";
            return false;
        }
        engine::Vec2 from =
            DesignSpace::toPoints({static_cast<float>(n[0]), static_cast<float>(n[1])});
        engine::Vec2 to =
            DesignSpace::toPoints({static_cast<float>(n[2]), static_cast<float>(n[3])});
        touches.touchBegan(kTouchId, from);
        for (int i = 1; i <= steps; ++i) {
            float t = static_cast<float>(i / steps);
            touches.touchMoved(kTouchId, from + (to - from) * t);
            frames(1);
        }
        touches.touchEnded(kTouchId, to);
        return true;
    }
    if (cmd == "dump")
        return dump(w, error);
    if (cmd == "screenshot") {
        if (w.size() != 2) {
            error = "expected screenshot FILE";
            return false;
        }
        engine::Director::shared().drawScene();
        if (!runtime_.renderer().saveFrame(w[1])) {
            error = "cannot write the screenshot " + w[1];
            return false;
        }
        return true;
    }
    if (cmd == "log") {
        for (const std::string& line : engine::Log::takeRecent())
            say(line);
        return true;
    }
    if (cmd == "store")
        return store(w, error);
    if (cmd == "background" || cmd == "foreground" || cmd == "restart") {
        if (w.size() != 1) {
            error = cmd + " takes no arguments";
            return false;
        }
        if (cmd == "background")
            runtime_.background();
        if (cmd == "foreground")
            runtime_.foreground();
        if (cmd == "restart")
            runtime_.restart();
        return true;
    }
    if (cmd == "native") {
        long value = 0;
        if (w.size() != 4 || !toInt(w[3], value)) {
            error = "expected native EVENT DATA VALUE (- for empty data)";
            return false;
        }
        runtime_.host().sendToGame(w[1], w[2] == "-" ? "" : w[2], static_cast<int>(value));
        return true;
    }
    if (cmd == "host") {
        if (w.size() != 3 || !runtime_.host().configure(w[1], w[2])) {
            error =
                "expected host purchase success|fail|timeout|cancel, host info "
                "success|timeout|invalid|fail or host share done|cancel";
            return false;
        }
        return true;
    }
    if (cmd == "quit") {
        quit_ = true;
        return true;
    }
    error = "unknown command " + cmd;
    return false;
}

bool HeadlessDriver::dump(const std::vector<std::string>& w, std::string& error) {
    if (w.size() > 2) {
        error = "expected dump [FILE]";
        return false;
    }
    engine::Scene* scene = engine::Director::shared().runningScene();
    nlohmann::ordered_json j = scene ? SceneDump::dump(*scene) : nlohmann::ordered_json(nullptr);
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
    if (w.size() == 2 && w[1] == "dump") {
        for (const auto& [key, value] : s.dump())
            say(key + "=" + value);
        return true;
    }
    if (w.size() == 3 && w[1] == "get") {
        auto all = s.dump();
        for (const auto& [key, value] : all) {
            if (key == w[2]) {
                say(key + "=" + value);
                return true;
            }
        }
        say(w[2] + "=absent");
        return true;
    }
    if (w.size() >= 4 && w[1] == "set" && (w[3] == "int" || w[3] == "str")) {
        if (w[3] == "int") {
            long v = 0;
            if (w.size() != 5 || !toInt(w[4], v) || v < INT32_MIN || v > INT32_MAX) {
                error = "store set KEY int wants a whole number";
                return false;
            }
            s.setInt(w[2], static_cast<int>(v));
            say(w[2] + "=" + std::to_string(v));
        } else {
            std::string text = restOf(w, 4);
            s.setString(w[2], text);
            say(w[2] + "=" + jsonQuoted(text));
        }
        return true;
    }
    error = "expected store set KEY int|str VALUE, store get KEY or store dump";
    return false;
}
