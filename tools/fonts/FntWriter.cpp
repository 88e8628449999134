/*
 * Writes the text description of a bitmap font from the font's facts, its glyphs and their places
 * on the pages. Glyphs and places are matched by index, so both lists must be in the same order.
 */
#include "tools/fonts/FntWriter.h"

#include <sstream>

namespace bmfont {

std::string FntWriter::pageFile(const std::string& name, int page) {
    return name + "_" + std::to_string(page) + ".png";
}

std::string FntWriter::format(const FontFacts& facts, const Packing& packing,
                              const std::vector<Glyph>& glyphs) {
    // In this format 0 says that a channel holds glyph data and 4 that it is constantly one, so
    // uncoloured glyphs are white with their shape in alpha.
    const int colourChannel = facts.coloured ? 0 : 4;
    std::ostringstream out;
    out << "info face=\"" << facts.face << "\" size=" << facts.size << " bold=" << facts.bold
        << " italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0"
        << " spacing=2,2 outline=" << facts.outline << "\n";
    out << "common lineHeight=" << facts.lineHeight << " base=" << facts.base
        << " scaleW=" << packing.pageWidth << " scaleH=" << packing.pageHeight
        << " pages=" << packing.pageCount << " packed=0 alphaChnl=0 redChnl=" << colourChannel
        << " greenChnl=" << colourChannel << " blueChnl=" << colourChannel << "\n";
    for (int page = 0; page < packing.pageCount; ++page) {
        // Page ids count from 0, and the page images have to be saved under the names pageFile
        // gives.
        out << "page id=" << page << " file=\"" << pageFile(facts.name, page) << "\"\n";
    }
    out << "chars count=" << glyphs.size() << "\n";
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        // There must be at least as many places as glyphs.
        const Placement& place = packing.places[i];
        // The cast prints the code as a number; a char32_t cannot be streamed directly.
        out << "char id=" << static_cast<unsigned long>(glyph.code) << " x=" << place.x
            << " y=" << place.y << " width=" << glyph.width << " height=" << glyph.height
            << " xoffset=" << glyph.xoffset << " yoffset=" << glyph.yoffset
            << " xadvance=" << glyph.xadvance << " page=" << place.page << " chnl=15\n";
    }
    out << "kernings count=0\n";
    return out.str();
}

}  // namespace bmfont
