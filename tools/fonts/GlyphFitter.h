#pragma once

#include "tools/fonts/Glyph.h"

namespace bmfont {

// Makes the large twin of a font measure exactly as its base font, scaled: a character drawn at
// scale times the size goes into a box scale times its base box, at scale times its base
// offsets and advance, so text laid out with either font takes the same room.
class GlyphFitter {
public:
    struct Fitted {
        Glyph glyph;
        // Coverage that fell outside the box, in whole pixels' worth of alpha (hinting at the
        // base size can make the base box a hair tighter than the letter).
        double clipped = 0;
    };

    // large was drawn at scale times base's size; each carries its own font's base line (from
    // the top of the line to the baseline).
    static Fitted fit(const Glyph& base, int baseLine, const Glyph& large, int largeBaseLine,
                      int scale);
};

}  // namespace bmfont
