#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// Where the desktop window opens. The size and place the window had when the game last closed
// are kept in a small file beside the saved game; they are used again while they still lie on a
// display, else the window opens at the size asked for, made smaller to fit the display, centred.
class WindowPlace {
public:
    // Screen points: the top-left corner and the size.
    struct Box {
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
        bool operator==(const Box&) const = default;
    };
    // What to open: a size, and a place (none: centred on the first display).
    struct Choice {
        engine::Size size;
        std::optional<engine::Vec2> place;
    };
    // The smallest and largest window kept.
    static constexpr int kSmallest = 160;
    static constexpr int kLargest = 16384;
    // What a window manager's title bar may take above a window.
    static constexpr float kTitleRoom = 40;

    static std::string fileBeside(const std::string& savePath) { return savePath + ".window"; }
    // The remembered box; none when the file is missing or holds anything but four fitting
    // whole numbers.
    static std::optional<Box> read(const std::string& file);
    // False (and one log line) when it cannot be written.
    static bool write(const std::string& file, const Box& box);
    // The remembered box when its middle lies on one of the displays' usable areas and it fits
    // there; else the wanted size, shrunk to fit the first display, centred.
    static Choice choose(const std::optional<Box>& remembered, engine::Size wanted,
                         const std::vector<Box>& displays);

private:
    static bool fits(const Box& box, const Box& display);
};
