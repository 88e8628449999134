/*
 * Checks where screenshots go: the answer of xdg-user-dir, the fallback from the pictures folder
 * to HOME to the working folder, and the dated file name. The answers come from small scripts that
 * a test writes into a folder and makes the whole PATH. PATH and TZ belong to the process, so
 * tests that change them must not run side by side in it.
 */
#include "app/ScreenshotFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path tempFolder(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("tenkoro_shots_" + std::to_string(::getpid())) / name;
    std::filesystem::create_directories(dir);
    return dir;
}

// PATH holds only a folder with an xdg-user-dir of the test's own (or none), for one test.
class PathOfOwn {
public:
    explicit PathOfOwn(const std::string& script) : saved_(std::getenv("PATH")) {
        std::filesystem::path bin = tempFolder("bin");
        // Clears the script of the case before, so that an empty script means a program that is
        // not installed.
        std::filesystem::remove(bin / "xdg-user-dir");
        if (!script.empty()) {
            // The stream is a temporary, closed at the end of this statement, so the script is
            // complete before it is run.
            std::ofstream(bin / "xdg-user-dir") << "#!/bin/sh\n" << script << "\n";
            chmod((bin / "xdg-user-dir").c_str(), 0755);
        }
        // Nothing else is on PATH, so the scripts keep to what the shell has built in.
        setenv("PATH", bin.c_str(), 1);
    }
    ~PathOfOwn() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

TEST(ScreenshotFolder, XdgUserDirIsAskedWithoutAShellAndOnlyAFolderPathIsTaken) {
    std::string pictures = tempFolder("Bilder").string();
    struct Case {
        std::string script;
        std::optional<std::string> answer;
        const char* why;
    };
    const Case cases[] = {
        {"[ \"$1\" = PICTURES ] && echo '" + pictures + "'", pictures, "the pictures folder"},
        {"", std::nullopt, "not installed"},
        {"exit 1", std::nullopt, "it fails"},
        {"echo relative/path", std::nullopt, "no absolute path"},
        {"echo", std::nullopt, "an empty answer"},
    };
    for (const Case& c : cases) {
        // Lives for one turn of the loop; its destructor puts PATH back before the next case.
        PathOfOwn path(c.script);
        EXPECT_EQ(ScreenshotFolder::askXdg(), c.answer) << c.why;
    }
}

TEST(ScreenshotFolder, PicturesThenHomeThenTheWorkingFolder) {
    std::string pictures = tempFolder("Pictures").string();
    std::string home = tempFolder("home").string();
    struct Case {
        std::optional<std::string> pictures;
        const char* home;
        std::string folder;
        const char* why;
    };
    const Case cases[] = {
        {pictures, home.c_str(), pictures, "the pictures folder"},
        {std::nullopt, home.c_str(), home, "no xdg-user-dir"},
        {"/no/such/folder", home.c_str(), home, "a pictures folder that is not there"},
        {std::nullopt, nullptr, ".", "no HOME either"},
        {std::nullopt, "/no/such/home", ".", "a HOME that is not there"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenshotFolder::choose(c.pictures, c.home), c.folder) << c.why;
}

TEST(ScreenshotFolder, TheNameTellsTheLocalDateAndTime) {
    // The expected name holds only in a known zone: in UTC, 1798907412 is 2 January 2027,
    // 16:30:12.
    setenv("TZ", "UTC", 1);
    tzset();
    EXPECT_EQ(ScreenshotFolder::pathFor("/home/a/Pictures", 1798907412),
              "/home/a/Pictures/tenkoro-2027-01-02-163012.png");
}

}  // namespace
