#pragma once

#include <cstdint>
#include <vector>

namespace bmfont {

// One rendered character: its picture (RGBA, not premultiplied, rows top to bottom) and where
// it sits on the line, in page pixels.
struct Glyph {
    char32_t code = 0;
    int width = 0;
    int height = 0;
    int xoffset = 0;  // from the pen position to the picture's left edge
    int yoffset = 0;  // from the top of the line to the picture's top edge
    int xadvance = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace bmfont
