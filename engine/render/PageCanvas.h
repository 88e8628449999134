#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine {

// The page's canvas, shown a frame the game drew itself: the frame's pixels (ARGB8888) turned
// to the canvas's byte order, opaque, and put into the canvas at once.
class PageCanvas {
public:
    void show(const SDL_Surface& frame);

private:
    std::vector<std::uint32_t> pixels_;
};

}  // namespace engine
