#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <optional>
#include <string>

#include "tools/fonts/FontDefinition.h"
#include "tools/fonts/Glyph.h"

namespace bmfont {

// Draws the characters of one TrueType font at the size, weight, outline and colours of a font
// definition.
class GlyphRenderer {
public:
    GlyphRenderer() = default;
    ~GlyphRenderer();
    GlyphRenderer(const GlyphRenderer&) = delete;
    GlyphRenderer& operator=(const GlyphRenderer&) = delete;

    // False with the reason in error when the font cannot be loaded at that size.
    bool open(const std::string& fontPath, const FontDefinition& definition, std::string& error);

    // The character drawn; nothing when the font has no glyph for it.
    std::optional<Glyph> render(char32_t code) const;

    std::string familyName() const;
    int lineHeight() const;
    // From the top of the line to the baseline.
    int base() const;

private:
    // Space added above and below the letters of each line.
    int leading() const;
    // The character's outline, loaded and made bold when asked; the caller frees it.
    FT_Glyph loadOutline(FT_UInt index) const;
    // Turns a copy of the outline into an anti-aliased bitmap; the caller frees it.
    FT_BitmapGlyph rasterise(FT_Glyph outline, bool asBorder) const;
    void paint(Glyph& glyph, FT_BitmapGlyph fill, FT_BitmapGlyph border) const;
    Rgb fillAt(int rowAboveBaseline) const;

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    FontDefinition definition_;
};

}  // namespace bmfont
