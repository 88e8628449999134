#pragma once

#include <string>
#include <vector>

#include "tools/fonts/Glyph.h"
#include "tools/fonts/PagePacker.h"

namespace bmfont {

struct FontFacts {
    std::string name;  // pages are <name>_<page>.png
    std::string face;
    int size = 0;
    bool bold = false;
    int outline = 0;
    int lineHeight = 0;
    int base = 0;
    bool coloured = false;  // the pages carry their own colours; otherwise white glyphs in alpha
};

// The text form of a bitmap font description: info, common, page, chars and kernings lines.
class FntWriter {
public:
    static std::string format(const FontFacts& facts, const Packing& packing,
                              const std::vector<Glyph>& glyphs);

    static std::string pageFile(const std::string& name, int page);
};

}  // namespace bmfont
