// Any bytes as a driver script against the running headless game: each line runs or stops the
// script with its error line. Lines that would write files anywhere (screenshot, dump FILE) or run
// for long (more than a second of frames, a long drag) are left out, so a run stays short and the
// fuzzer writes nothing outside its scratch folder.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/AppRuntime.h"
#include "app/HeadlessDriver.h"
#include "engine/base/Log.h"

namespace {

bool isShort(const std::string& line) {
    std::istringstream in(line);
    std::string command, first, second;
    in >> command >> first;
    if (command == "screenshot" || (command == "dump" && !first.empty()))
        return false;
    if (command == "frames" || command == "wait")
        return first.size() <= 2;
    if (command == "drag") {
        std::string word;
        int words = 0;
        while (in >> word)
            ++words;
        return words < 4 || word.size() <= 2;
    }
    return true;
}

AppRuntime* game = nullptr;

// Ends the game before the engine's singletons go (they were all made before this hook).
void endGame() {
    delete game;
    game = nullptr;
}

AppRuntime& runtime() {
    static bool started = [] {
        engine::Log::setQuiet(true);
        // What the commands print is of no interest here.
        if (!std::freopen("/dev/null", "w", stdout))
            std::abort();
        std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("tenkoro-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        Options options;
        options.headless = true;
        options.size = {320, 568};
        options.savePath = (folder / "settings.sqlite").string();
        options.assetsDir = TENKORO_ASSETS_DIR;
        options.time = 1700000000;
        game = new AppRuntime(options);
        if (!game->start())
            std::abort();
        game->launch();
        std::atexit(endGame);
        return true;
    }();
    (void)started;
    return *game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string script, line;
    while (std::getline(lines, line))
        if (isShort(line))
            script += line + "\n";
    std::istringstream in(script);
    HeadlessDriver(runtime()).run(in);
    engine::Log::takeRecent();
    return 0;
}
