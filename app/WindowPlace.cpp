/*
 * Stores the window's box as one line of four numbers and works out from such a box, a wanted size
 * and the displays where to open. read() turns away text or numbers out of range, while choose()
 * judges a box against the displays through fits().
 */
#include "app/WindowPlace.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

std::optional<WindowPlace::Box> WindowPlace::read(const std::string& file) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream words(text);
    Box box;
    std::string rest;
    // A missing file gives empty text and fails here too; a fifth word, as in "10 20 640 960 x",
    // spoils the whole.
    if (!(words >> box.x >> box.y >> box.w >> box.h) || (words >> rest))
        return std::nullopt;
    bool sized = box.w >= kSmallest && box.h >= kSmallest && box.w <= kLargest &&
                 box.h <= kLargest && std::abs(box.x) <= kLargest && std::abs(box.y) <= kLargest;
    return sized ? std::optional<Box>(box) : std::nullopt;
}

bool WindowPlace::write(const std::string& file, const Box& box) {
    std::ofstream out(file, std::ios::trunc);
    out << box.x << ' ' << box.y << ' ' << box.w << ' ' << box.h << '\n';
    // Closing flushes the buffered text, so a failed write shows in the state tested next.
    out.close();
    if (!out)
        engine::Log::write("window: cannot keep the window's size and place in " + file);
    return static_cast<bool>(out);
}

bool WindowPlace::fits(const Box& box, const Box& display) {
    int midX = box.x + box.w / 2, midY = box.y + box.h / 2;
    // The far edges are excluded: with displays at 0 and 1920, a middle at 1920 belongs to the
    // second only.
    return midX >= display.x && midX < display.x + display.w && midY >= display.y &&
           midY < display.y + display.h && box.w <= display.w && box.h <= display.h;
}

WindowPlace::Choice WindowPlace::choose(const std::optional<Box>& remembered, engine::Size wanted,
                                        const std::vector<Box>& displays) {
    if (remembered) {
        for (const Box& display : displays) {
            if (fits(*remembered, display))
                return {{static_cast<float>(remembered->w), static_cast<float>(remembered->h)},
                        engine::Vec2{static_cast<float>(remembered->x),
                                     static_cast<float>(remembered->y)}};
        }
    }
    if (displays.empty())
        return {wanted, std::nullopt};
    // Shrunk as a whole, so the game keeps the shape it was asked for, with room for the
    // window's title bar.
    const Box& first = displays.front();
    // The 1 keeps it from growing. 640 x 960 on a 1280 x 520 display: min(1, 2, 480 / 960) = 0.5,
    // so 320 x 480.
    float shrink = std::min({1.0f, first.w / wanted.width, (first.h - kTitleRoom) / wanted.height});
    return {{std::max(1.0f, std::floor(wanted.width * shrink)),
             std::max(1.0f, std::floor(wanted.height * shrink))},
            std::nullopt};
}
