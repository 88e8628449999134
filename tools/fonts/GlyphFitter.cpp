#include "tools/fonts/GlyphFitter.h"

#include <algorithm>

namespace bmfont {

GlyphFitter::Fitted GlyphFitter::fit(const Glyph& base, int baseLine, const Glyph& large,
                                     int largeBaseLine, int scale) {
    Fitted out;
    Glyph& g = out.glyph;
    g.code = base.code;
    g.width = base.width * scale;
    g.height = base.height * scale;
    g.xoffset = base.xoffset * scale;
    g.yoffset = base.yoffset * scale;
    g.xadvance = base.xadvance * scale;
    g.rgba.assign(static_cast<std::size_t>(g.width) * g.height * 4, 0);
    // Both pictures hang from the pen position on the baseline; the large one's top in the
    // scaled line is the scaled base line less its height above its own baseline.
    const int left = large.xoffset - g.xoffset;
    const int top = baseLine * scale - (largeBaseLine - large.yoffset) - g.yoffset;
    if (large.width == 0 || large.height == 0) {
        return out;
    }
    // Pixels of the box the letter does not reach take the colour of its nearest pixel, fully
    // transparent, so filtering at the edges never darkens a letter.
    for (int y = 0; y < g.height; ++y) {
        const int row = std::clamp(y - top, 0, large.height - 1);
        for (int x = 0; x < g.width; ++x) {
            const int column = std::clamp(x - left, 0, large.width - 1);
            const bool inside = row == y - top && column == x - left;
            const std::uint8_t* from =
                &large.rgba[(static_cast<std::size_t>(row) * large.width + column) * 4];
            std::uint8_t* to = &g.rgba[(static_cast<std::size_t>(y) * g.width + x) * 4];
            std::copy(from, from + 3, to);
            to[3] = inside ? from[3] : 0;
        }
    }
    for (int row = 0; row < large.height; ++row) {
        for (int column = 0; column < large.width; ++column) {
            const int x = left + column;
            const int y = top + row;
            if (x < 0 || y < 0 || x >= g.width || y >= g.height) {
                out.clipped +=
                    large.rgba[(static_cast<std::size_t>(row) * large.width + column) * 4 + 3] /
                    255.0;
            }
        }
    }
    return out;
}

}  // namespace bmfont
