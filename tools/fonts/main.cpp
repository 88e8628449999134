// bmfont_builder: draws the characters of a character set with FreeType into PNG pages and writes
// the bitmap font description beside them.
//
// usage: bmfont_builder --definition FONT.font --charset CHARS.txt --font-dir DIR... --out DIR
//                       [--scale N]
//
// The font's name is the definition's file name without ".font"; the builder writes
// <out>/<name>.fnt and <out>/<name>_<page>.png. With --scale the letters are drawn N times as
// large for large windows, in boxes and at places exactly N times those of the base font, so
// both lay text out alike. Each definition says the font's pixel size and
// why it was chosen (assets-src/fonts/). A character the TrueType font lacks is reported and left
// out; anything else that goes wrong stops the build with a message and leaves the old files.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/fonts/Charset.h"
#include "tools/fonts/FntWriter.h"
#include "tools/fonts/FontDefinition.h"
#include "tools/fonts/GlyphFitter.h"
#include "tools/fonts/GlyphRenderer.h"
#include "tools/fonts/PagePacker.h"
#include "tools/fonts/PngWriter.h"

namespace fs = std::filesystem;
using namespace bmfont;

namespace {

constexpr int kMaxPageSide = 2048;
constexpr int kGlyphGap = 2;

struct Options {
    std::string definition;
    std::string charset;
    std::vector<std::string> fontDirs;
    std::string outDir;
    int scale = 1;
};

bool parseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--definition") {
            options.definition = value;
        } else if (key == "--charset") {
            options.charset = value;
        } else if (key == "--font-dir") {
            options.fontDirs.push_back(value);
        } else if (key == "--out") {
            options.outDir = value;
        } else if (key == "--scale") {
            options.scale = std::atoi(value.c_str());
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && !options.definition.empty() && !options.charset.empty() &&
           !options.fontDirs.empty() && !options.outDir.empty() && options.scale >= 1;
}

std::string findFont(const std::vector<std::string>& dirs, const std::string& file) {
    for (const auto& dir : dirs) {
        const fs::path path = fs::path(dir) / file;
        if (fs::is_regular_file(path)) {
            return path.string();
        }
    }
    return "";
}

std::string hexCode(char32_t code) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04lX", static_cast<unsigned long>(code));
    return text;
}

std::vector<Glyph> renderAll(const GlyphRenderer& renderer, const std::vector<char32_t>& codes,
                             const std::string& name) {
    std::vector<Glyph> glyphs;
    for (const char32_t code : codes) {
        if (auto glyph = renderer.render(code)) {
            glyphs.push_back(std::move(*glyph));
        } else {
            std::fprintf(stderr, "bmfont_builder: %s has no glyph for %s\n", name.c_str(),
                         hexCode(code).c_str());
        }
    }
    return glyphs;
}

std::vector<std::vector<std::uint8_t>> composePages(const std::vector<Glyph>& glyphs,
                                                    const Packing& packing) {
    const std::size_t pageBytes =
        static_cast<std::size_t>(packing.pageWidth) * packing.pageHeight * 4;
    std::vector<std::vector<std::uint8_t>> pages(packing.pageCount,
                                                 std::vector<std::uint8_t>(pageBytes, 0));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& glyph = glyphs[i];
        const Placement& place = packing.places[i];
        for (int row = 0; row < glyph.height; ++row) {
            const auto* from = &glyph.rgba[static_cast<std::size_t>(row) * glyph.width * 4];
            const std::size_t offset =
                (static_cast<std::size_t>(place.y + row) * packing.pageWidth + place.x) * 4;
            std::copy(from, from + glyph.width * 4, pages[place.page].begin() + offset);
        }
    }
    return pages;
}

std::vector<BoxSize> boxesOf(const std::vector<Glyph>& glyphs) {
    std::vector<BoxSize> boxes;
    for (const Glyph& glyph : glyphs) {
        boxes.push_back({glyph.width, glyph.height});
    }
    return boxes;
}

bool writeText(const fs::path& path, const std::string& text, std::string& error) {
    const fs::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary);
        out << text;
        if (!out.flush()) {
            error = partial.string() + ": cannot be written";
            return false;
        }
    }
    std::error_code code;
    fs::rename(partial, path, code);
    if (code) {
        error = path.string() + ": " + code.message();
        return false;
    }
    return true;
}

// Pages of an earlier build that the font no longer has.
void removeStalePages(const fs::path& dir, const std::string& name, int pageCount) {
    std::error_code code;
    for (int page = pageCount; fs::remove(dir / FntWriter::pageFile(name, page), code); ++page) {
    }
}

// The glyphs are placed as the base font's boxes pack, scaled: the large twin of a font has the
// same pages with each character in the same place, only with more pixels.
bool writeFont(const Options& options, const FontFacts& facts, const std::vector<Glyph>& baseGlyphs,
               const std::vector<Glyph>& glyphs, std::string& error) {
    auto packing = PagePacker::pack(boxesOf(baseGlyphs), kMaxPageSide, kGlyphGap);
    if (packing && options.scale > 1) {
        packing = PagePacker::scaled(*packing, options.scale);
    }
    if (!packing) {
        error = "a glyph is larger than a page";
        return false;
    }
    const fs::path dir(options.outDir);
    std::error_code code;
    fs::create_directories(dir, code);
    const auto pages = composePages(glyphs, *packing);
    for (int page = 0; page < packing->pageCount; ++page) {
        const std::string path = (dir / FntWriter::pageFile(facts.name, page)).string();
        if (!PngWriter::write(path, packing->pageWidth, packing->pageHeight, pages[page], error)) {
            return false;
        }
    }
    removeStalePages(dir, facts.name, packing->pageCount);
    std::printf("bmfont_builder: %s at %d px, %zu glyphs on %d page(s) of %dx%d\n",
                facts.name.c_str(), facts.size, glyphs.size(), packing->pageCount,
                packing->pageWidth, packing->pageHeight);
    return writeText(dir / (facts.name + ".fnt"), FntWriter::format(facts, *packing, glyphs),
                     error);
}

bool isWhite(const Rgb& colour) {
    return colour.r == 255 && colour.g == 255 && colour.b == 255;
}

// White letters without an outline are coloured by the game's tint; anything else is drawn
// in the page's own colours.
bool carriesColour(const FontDefinition& definition) {
    return definition.outline > 0 || !isWhite(definition.fillTop) ||
           !isWhite(definition.fillBottom);
}

// The large letters fitted to the base font's boxes; the coverage lost at the box edges is
// reported, so a font whose hinting trims its letters shows in the build log.
std::vector<Glyph> fitLarge(const GlyphRenderer& base, const GlyphRenderer& large,
                            const std::vector<Glyph>& baseGlyphs, int scale,
                            const std::string& name) {
    std::vector<Glyph> fitted;
    double clipped = 0;
    for (const Glyph& glyph : baseGlyphs) {
        auto drawn = large.render(glyph.code);
        GlyphFitter::Fitted f =
            GlyphFitter::fit(glyph, base.base(), drawn ? *drawn : Glyph{}, large.base(), scale);
        clipped += f.clipped;
        fitted.push_back(std::move(f.glyph));
    }
    std::printf("bmfont_builder: %s at %dx, %.1f pixels of coverage outside the boxes\n",
                name.c_str(), scale, clipped);
    return fitted;
}

bool build(const Options& options, std::string& error) {
    const auto definition = FontDefinition::read(options.definition, error);
    if (!definition) {
        return false;
    }
    const auto codes = definition->characters.empty() ? Charset::read(options.charset, error)
                                                      : Charset::asciiAnd(definition->characters);
    if (!codes) {
        if (error.empty()) {
            error = options.definition + ": its characters are not valid UTF-8";
        }
        return false;
    }
    const std::string fontPath = findFont(options.fontDirs, definition->fontFile);
    if (fontPath.empty()) {
        error = definition->fontFile + ": not found in the font folders";
        return false;
    }
    GlyphRenderer renderer;
    if (!renderer.open(fontPath, *definition, error)) {
        return false;
    }
    const int scale = options.scale;
    const FontFacts facts{fs::path(options.definition).stem().string(),
                          renderer.familyName(),
                          definition->size * scale,
                          definition->bold,
                          definition->outline * scale,
                          renderer.lineHeight() * scale,
                          renderer.base() * scale,
                          carriesColour(*definition)};
    const std::vector<Glyph> baseGlyphs = renderAll(renderer, *codes, facts.name);
    std::vector<Glyph> glyphs = baseGlyphs;
    if (scale > 1) {
        FontDefinition largeDefinition = *definition;
        largeDefinition.size *= scale;
        largeDefinition.outline *= scale;
        GlyphRenderer large;
        if (!large.open(fontPath, largeDefinition, error)) {
            return false;
        }
        glyphs = fitLarge(renderer, large, baseGlyphs, scale, facts.name);
    }
    return writeFont(options, facts, baseGlyphs, glyphs, error);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: bmfont_builder --definition FONT.font --charset CHARS.txt "
                     "--font-dir DIR... --out DIR [--scale N]\n");
        return 2;
    }
    std::string error;
    if (!build(options, error)) {
        std::fprintf(stderr, "bmfont_builder: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
