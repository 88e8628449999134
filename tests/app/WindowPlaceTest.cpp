/*
 * Checks that a window's box survives being written to a file and read back, and when a remembered
 * box is used again. The first test works on real files in a temporary folder, while the others
 * hand boxes and display lists straight to the choosing function, so they need no real window. A
 * choice carries a size and an optional place: a refused box leaves the place empty and falls back
 * to the size asked for.
 */
#include "app/WindowPlace.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// The process id in the folder name keeps test processes running at the same time from overwriting
// each other's files.
std::string tempFile(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("tenkoro_window_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(WindowPlace, TheBoxWrittenIsTheBoxReadAndAnythingElseIsIgnored) {
    std::string file = tempFile("save.sqlite.window");
    ASSERT_TRUE(WindowPlace::write(file, {30, 40, 600, 900}));
    EXPECT_EQ(WindowPlace::read(file), (WindowPlace::Box{30, 40, 600, 900}));
    struct Case {
        const char* text;
        const char* why;
    };
    // Apart from the empty text, these rows stay close to the valid "30 40 600 900", so a failure
    // points at one rule. The last one starts with a number too large for a 32-bit int, so reading
    // has to cope with overflow too.
    const Case bad[] = {
        {"", "empty"},
        {"30 40 600", "three numbers"},
        {"30 40 600 900 7", "five numbers"},
        {"30 40 wide 900", "a word"},
        {"30 40 100 900", "narrower than a window is kept"},
        {"30 40 600 99999", "taller than any display"},
        {"99999999999 40 600 900", "a place past any display"},
    };
    for (const Case& c : bad) {
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is read.
        std::ofstream(file, std::ios::trunc) << c.text;
        EXPECT_EQ(WindowPlace::read(file), std::nullopt) << c.why;
    }
    EXPECT_EQ(WindowPlace::read(tempFile("missing.window")), std::nullopt);
}

TEST(WindowPlace, ARememberedBoxIsUsedOnlyWhereItLiesOnADisplay) {
    const std::vector<WindowPlace::Box> displays = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1000}};
    const engine::Size wanted{450, 800};
    struct Case {
        WindowPlace::Box remembered;
        bool used;
        const char* why;
    };
    // The displays stand side by side and meet at x 1920. The box at 1700 is 500 wide, so its
    // middle is 1950, on the second display, although it begins on the first.
    const Case cases[] = {
        {{100, 50, 600, 900}, true, "on the first display"},
        {{2000, 100, 500, 800}, true, "on the second display"},
        {{5000, 100, 500, 800}, false, "right of every display (one since unplugged)"},
        {{100, -2000, 500, 800}, false, "above every display"},
        {{1700, 100, 500, 800}, true, "its middle on the second display"},
        {{2000, 100, 500, 1100}, false, "taller than the display it is on"},
    };
    for (const Case& c : cases) {
        WindowPlace::Choice choice = WindowPlace::choose(c.remembered, wanted, displays);
        if (c.used) {
            EXPECT_EQ(choice.size, (engine::Size{static_cast<float>(c.remembered.w),
                                                 static_cast<float>(c.remembered.h)}))
                << c.why;
            ASSERT_TRUE(choice.place.has_value()) << c.why;
            EXPECT_EQ(choice.place->x, c.remembered.x) << c.why;
        } else {
            // A refused box loses its size as well as its place.
            EXPECT_EQ(choice.size, wanted) << c.why;
            EXPECT_FALSE(choice.place.has_value()) << c.why;
        }
    }
}

TEST(WindowPlace, TheSizeAskedForShrinksWholeToFitASmallDisplay) {
    // The factor is 688 / 800 = 0.86, and 450 * 0.86 = 387, so the shape is kept.
    WindowPlace::Choice fits = WindowPlace::choose(std::nullopt, {450, 800}, {{0, 0, 1366, 728}});
    // 728 less the title bar's room: 688 high, the width shrunk alike.
    EXPECT_EQ(fits.size, (engine::Size{387, 688}));
    EXPECT_FALSE(fits.place.has_value());
    WindowPlace::Choice roomy = WindowPlace::choose(std::nullopt, {450, 800}, {{0, 0, 1920, 1050}});
    EXPECT_EQ(roomy.size, (engine::Size{450, 800}));
    // No display told: as asked.
    EXPECT_EQ(WindowPlace::choose(std::nullopt, {450, 800}, {}).size, (engine::Size{450, 800}));
}

}  // namespace
