#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bmfont {

struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
};

// One bitmap font as its definition file describes it: "key = value" lines, '#' starts a comment.
// Keys: font (file name of the TTF), size (pixels per em on the page), bold (0/1), outline
// (pixels), fill_top, fill_bottom (the glyph colour, a gradient from the top of the line to its
// bottom) and outline_colour, all colours as six hex digits; characters (the font carries
// printable ASCII and these characters only, instead of every character the game can show: for
// a font kept to a few fixed texts, so its page stays small and quick to read).
struct FontDefinition {
    std::string fontFile;
    int size = 0;
    bool bold = false;
    int outline = 0;
    Rgb fillTop;
    Rgb fillBottom;
    Rgb outlineColour{0, 0, 0};
    std::string characters;  // UTF-8; empty for the game's whole set

    // The definition, or nothing with the reason in error.
    static std::optional<FontDefinition> read(const std::string& path, std::string& error);
};

}  // namespace bmfont
