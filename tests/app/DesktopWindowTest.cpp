// The desktop window itself, on a virtual X display (skipped where Xvfb or xdotool is missing):
// it follows a resize, takes the player's keys and keeps its size for the next start; under a
// window manager (openbox, where it is installed) it goes to the background when minimised,
// closes on the manager's Alt+F4 and opens where it was, frame and all.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/WindowPlace.h"
#include "engine/platform/SettingsStore.h"

namespace {

pid_t spawn(std::vector<std::string> args, const std::string& log) {
    pid_t pid = fork();
    if (pid == 0) {
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        freopen(log.c_str(), "w", stdout);
        freopen(log.c_str(), "a", stderr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

bool has(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null").c_str()) == 0;
}

void pause(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// The exit code of the process, waiting at most seconds; -1 when it still runs.
int exitCode(pid_t pid, double seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
        pause(0.1);
    }
    return -1;
}

// The width and height a PNG file's header gives.
std::pair<unsigned, unsigned> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at) {
        return (unsigned{header[at]} << 24) | (unsigned{header[at + 1]} << 16) |
               (unsigned{header[at + 2]} << 8) | unsigned{header[at + 3]};
    };
    return {word(16), word(20)};
}

class DesktopWindowTest : public testing::Test {
protected:
    void SetUp() override {
        if (!has("Xvfb") || !has("xdotool"))
            GTEST_SKIP() << "no Xvfb or xdotool";
        dir_ = std::filesystem::temp_directory_path() /
               ("tenkoro_window_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        save_ = (dir_ / "save.sqlite").string();
        // A display of its own, free whatever else runs beside (another copy of the suite).
        int told[2];
        ASSERT_EQ(pipe(told), 0);
        // -noreset: the server otherwise starts over each time its last client leaves (every
        // xdotool call, the game quitting), and a game connecting meanwhile may lose its window.
        xvfb_ = spawn({"Xvfb", "-displayfd", std::to_string(told[1]), "-screen", "0",
                       "1600x1000x24", "-nolisten", "tcp", "-noreset"},
                      (dir_ / "xvfb.log").string());
        close(told[1]);
        std::string display = ":";
        char c = 0;
        while (read(told[0], &c, 1) == 1 && c != '\n')
            display += c;
        close(told[0]);
        ASSERT_GT(display.size(), 1u) << "Xvfb told no display";
        setenv("DISPLAY", display.c_str(), 1);
        setenv("HOME", dir_.c_str(), 1);
        // Under the sanitizers: the display's own libraries (D-Bus, the GL driver) keep a few
        // blocks to the end, which is no leak of the game's; its leaks are looked for headless.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        for (int i = 0; i < 100 && xdotool("getdisplaygeometry").empty(); ++i)
            pause(0.1);
        // A player past the first run, so Escape on the floor asks before quitting.
        engine::SettingsStore store;
        ASSERT_TRUE(store.open(save_));
        for (int step = 0; step <= 80; ++step)
            store.setInt("SAVED_KEY_TUTORIAL" + std::to_string(step), 1);
        store.close();
    }
    void TearDown() override {
        if (game_ > 0 && exitCode(game_, 0) < 0) {
            kill(game_, SIGKILL);
            waitpid(game_, nullptr, 0);
        }
        if (wm_ > 0) {
            kill(wm_, SIGTERM);
            waitpid(wm_, nullptr, 0);
        }
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
        std::filesystem::remove_all(dir_);
    }
    // Skips the test where no window manager is installed.
    void startWindowManager() {
        if (!has("openbox") || !has("xprop") || !has("wmctrl"))
            GTEST_SKIP() << "no openbox, xprop or wmctrl";
        wm_ = spawn({"openbox"}, (dir_ / "openbox.log").string());
        for (int i = 0; i < 300 && !said("xprop -root _NET_SUPPORTING_WM_CHECK", "window id"); ++i)
            pause(0.1);
    }
    void startGame() {
        game_ = spawn({TENKORO_BIN, "--save", save_}, (dir_ / "game.log").string());
        // A loaded machine (the sanitizers, a busy CI) may take a while to open it.
        for (int i = 0; i < 600 && window_.empty(); ++i) {
            pause(0.1);
            window_ = xdotool("search --name Tenkoro");
        }
        ASSERT_FALSE(window_.empty()) << log();
    }
    // What xdotool prints, its first line.
    std::string xdotool(const std::string& args) {
        std::string out = (dir_ / "xdotool.out").string();
        std::system(("xdotool " + args + " >" + out + " 2>/dev/null").c_str());
        std::ifstream in(out);
        std::string line;
        std::getline(in, line);
        return line;
    }
    // Whether what the command prints holds the text.
    bool said(const std::string& command, const std::string& text) {
        std::string out = (dir_ / "command.out").string();
        std::system((command + " >" + out + " 2>/dev/null").c_str());
        std::ifstream in(out);
        std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return all.find(text) != std::string::npos;
    }
    // Waits up to seconds for the log to hold the text.
    bool logged(const std::string& text, double seconds) {
        for (int i = 0; i < seconds * 10; ++i) {
            if (log().find(text) != std::string::npos)
                return true;
            pause(0.1);
        }
        return false;
    }
    std::string position() { return xdotool("getwindowgeometry " + window_ + " | grep Position"); }
    std::string log() {
        std::ifstream in(dir_ / "game.log");
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::filesystem::path dir_;
    std::string save_;
    std::string window_;
    pid_t xvfb_ = -1;
    pid_t wm_ = -1;
    pid_t game_ = -1;
};

TEST_F(DesktopWindowTest, AResizedWindowPlaysOnQuitsOnTheKeysAndOpensAtItsSizeAgain) {
    startGame();
    // Each size is laid out once the window settles at it; a loaded machine takes its time.
    xdotool("windowsize " + window_ + " 900 600");
    EXPECT_TRUE(logged("laid out anew at 900x600 pixels", 30)) << log();
    xdotool("windowsize " + window_ + " 400 700");
    EXPECT_TRUE(logged("laid out anew at 400x700 pixels", 30)) << log();
    xdotool("windowfocus --sync " + window_);
    xdotool("key F12");
    // The quit question, and yes to it.
    xdotool("key Escape");
    pause(2);
    EXPECT_EQ(exitCode(game_, 0), -1) << "Escape only asked";
    xdotool("key Return");
    EXPECT_EQ(exitCode(game_, 30), 0) << log();
    std::optional<WindowPlace::Box> kept = WindowPlace::read(WindowPlace::fileBeside(save_));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->w, 400);
    EXPECT_EQ(kept->h, 700);
    // No xdg-user-dir knows of a pictures folder here: the picture is in the home folder, of
    // the window's new size.
    std::string said = "screenshot: ";
    std::size_t at = log().find(said + dir_.string() + "/tenkoro-");
    ASSERT_NE(at, std::string::npos) << log();
    std::string shot = log().substr(at + said.size());
    EXPECT_EQ(pngSize(shot.substr(0, shot.find('\n'))), std::make_pair(400u, 700u));
    // The next start opens the window as it was left.
    window_.clear();
    startGame();
    EXPECT_NE(xdotool("getwindowgeometry " + window_ + " | grep Geometry | tr -d ' '")
                  .find("Geometry:400x700"),
              std::string::npos);
}

TEST_F(DesktopWindowTest,
       UnderAWindowManagerTheWindowHasItsIconSleepsMinimisedAndOpensAsItWasLeft) {
    startWindowManager();
    startGame();
    // Not the manager's blank stand-in: the game's own icon, at the size the program gives it.
    bool icon = said("xprop -id " + window_ + " _NET_WM_ICON", "Icon (128 x 128)");
    for (int i = 0; i < 50 && !icon; ++i) {
        pause(0.1);
        icon = said("xprop -id " + window_ + " _NET_WM_ICON", "Icon (128 x 128)");
    }
    EXPECT_TRUE(icon) << log();
    pause(1);
    xdotool("windowminimize --sync " + window_);
    EXPECT_TRUE(logged("the game is in the background", 15)) << log();
    xdotool("windowactivate --sync " + window_);
    EXPECT_TRUE(logged("the game is back from the background", 15)) << log();
    auto now = [&] {
        return position() + xdotool("getwindowgeometry " + window_ + " | grep Geometry");
    };
    // The manager animates the window coming back: its place once it holds still.
    std::string left = now();
    for (int i = 0; i < 50; ++i) {
        pause(0.2);
        std::string again = now();
        if (again == left)
            break;
        left = again;
    }
    ASSERT_FALSE(left.empty());
    // Left maximised, it opens as the window it was before.
    std::system(("wmctrl -i -r " + window_ + " -b add,maximized_vert,maximized_horz").c_str());
    EXPECT_TRUE(logged("laid out anew at 1600x", 15)) << log();
    // Closed as a player closes a window: the manager's Alt+F4 quits at once.
    xdotool("key alt+F4");
    EXPECT_EQ(exitCode(game_, 30), 0) << log();
    window_.clear();
    startGame();
    for (int i = 0; i < 100 && now() != left; ++i)
        pause(0.1);
    EXPECT_EQ(now(), left) << "the window opens where it was left, not below it";
}

}  // namespace
