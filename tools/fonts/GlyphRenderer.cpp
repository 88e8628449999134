/*
 * Turns single characters of a TrueType face into coloured RGBA pictures through FreeType. A
 * successful open must come first, since the other calls read the face and definition it stores.
 * From there render looks a character up, loads its outline, rasterises it once for the letter and
 * once more for the border when a stroker exists, and blends the two bitmaps into one picture.
 * Sizes arrive in FreeType's 26.6 fixed point, and heights are measured upwards from the baseline
 * until render turns them into offsets from the top of the line.
 */
#include "tools/fonts/GlyphRenderer.h"

#include FT_OUTLINE_H

#include <algorithm>

namespace bmfont {

namespace {

// 26.6 fixed point to whole pixels, rounded up: 64 gives 1, 65 gives 2.
int ceilPixels(FT_Pos value) {
    return static_cast<int>((value + 63) >> 6);
}

// With t between 0 and 1 the result stays in byte range; the added half rounds to nearest, so 255
// to 0 at 0.5 gives 128.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(from + (to - from) * t + 0.5f);
}

// Coverage at x pixels right of the pen and y above the baseline. Points outside the bitmap count
// as empty, which lets paint scan the larger border box and still ask the smaller fill bitmap.
std::uint8_t alphaAt(FT_BitmapGlyph glyph, int x, int y) {
    const FT_Bitmap& bitmap = glyph->bitmap;
    const int column = x - glyph->left;
    const int row = glyph->top - y;
    if (column < 0 || row < 0 || column >= static_cast<int>(bitmap.width) ||
        row >= static_cast<int>(bitmap.rows)) {
        return 0;
    }
    // Rows are pitch bytes apart, which can be more than the width.
    return bitmap.buffer[row * bitmap.pitch + column];
}

}  // namespace

// The stroker and face belong to the library, so they go first. The null checks cover an open that
// stopped halfway or was not called.
GlyphRenderer::~GlyphRenderer() {
    if (stroker_) {
        FT_Stroker_Done(stroker_);
    }
    if (face_) {
        FT_Done_Face(face_);
    }
    if (library_) {
        FT_Done_FreeType(library_);
    }
}

bool GlyphRenderer::open(const std::string& fontPath, const FontDefinition& definition,
                         std::string& error) {
    definition_ = definition;
    if (FT_Init_FreeType(&library_) != 0) {
        error = "FreeType cannot start";
        return false;
    }
    if (FT_New_Face(library_, fontPath.c_str(), 0, &face_) != 0) {
        error = fontPath + ": not a font FreeType can read";
        return false;
    }
    // A width of 0 means the same as the height.
    if (FT_Set_Pixel_Sizes(face_, 0, definition.size) != 0) {
        error = fontPath + ": cannot be drawn at " + std::to_string(definition.size) + " px";
        return false;
    }
    if (definition.outline > 0) {
        if (FT_Stroker_New(library_, &stroker_) != 0) {
            error = "FreeType cannot make an outline";
            return false;
        }
        // The radius is in 26.6 units and applies to each side: an outline of 2 passes 128 and
        // grows the letter 2 pixels all round.
        FT_Stroker_Set(stroker_, definition.outline * 64, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
    }
    return true;
}

std::string GlyphRenderer::familyName() const {
    return face_->family_name ? face_->family_name : "";
}

// Lines stand the font's own height plus a fifth of an em apart; the extra space is shared
// above and below the letters, so a label centred on a point centres its letters there too.
int GlyphRenderer::leading() const {
    // A tenth of the size, rounded: 24 gives 2, 25 gives 3. It is added both above and below.
    return (definition_.size + 5) / 10;
}

int GlyphRenderer::lineHeight() const {
    return ceilPixels(face_->size->metrics.height) + 2 * leading() + 2 * definition_.outline;
}

int GlyphRenderer::base() const {
    return ceilPixels(face_->size->metrics.ascender) + leading() + definition_.outline;
}

FT_Glyph GlyphRenderer::loadOutline(FT_UInt index) const {
    // Embedded bitmaps are skipped because they could be neither thickened nor stroked.
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_BITMAP) != 0) {
        return nullptr;
    }
    FT_GlyphSlot slot = face_->glyph;
    if (definition_.bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // The usual synthetic bold: strokes a twenty-fourth of the em thicker.
        const FT_Pos strength = FT_MulFix(face_->units_per_EM, face_->size->metrics.y_scale) / 24;
        // Must happen before FT_Get_Glyph copies the slot, or the copy keeps the thin shape and
        // old advance. At 48 pixels per em the strength is 3072 / 24 = 128, or 2 pixels.
        FT_Outline_Embolden(&slot->outline, strength);
        slot->advance.x += strength;
    }
    FT_Glyph outline = nullptr;
    if (FT_Get_Glyph(slot, &outline) != 0) {
        return nullptr;
    }
    return outline;
}

// Works on a copy because stroking and rendering replace the glyph they are given, and render
// needs the same outline for both passes. On failure the copy still belongs to this method and is
// freed here.
FT_BitmapGlyph GlyphRenderer::rasterise(FT_Glyph outline, bool asBorder) const {
    FT_Glyph copy = nullptr;
    if (FT_Glyph_Copy(outline, &copy) != 0) {
        return nullptr;
    }
    // The outer border of the outline, filled, is the letter grown by the outline width.
    if (asBorder && FT_Glyph_StrokeBorder(&copy, stroker_, 0, 1) != 0) {
        FT_Done_Glyph(copy);
        return nullptr;
    }
    if (FT_Glyph_To_Bitmap(&copy, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(copy);
        return nullptr;
    }
    return reinterpret_cast<FT_BitmapGlyph>(copy);
}

// The gradient follows the font's ascender and descender, not the single letter, so neighbouring
// letters match. With 24 and -8, row 8 gives t = 16 / 32 = 0.5; the clamp holds outline rows
// beyond either end at the end colours.
Rgb GlyphRenderer::fillAt(int rowAboveBaseline) const {
    const float ascender = static_cast<float>(face_->size->metrics.ascender) / 64.0f;
    const float descender = static_cast<float>(face_->size->metrics.descender) / 64.0f;
    const float t = std::clamp((ascender - rowAboveBaseline) / (ascender - descender), 0.0f, 1.0f);
    const Rgb& top = definition_.fillTop;
    const Rgb& bottom = definition_.fillBottom;
    return {mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t)};
}

// Lays the fill over the border; transparent pixels keep the colour of what is nearest under
// them so that filtering at the edges never darkens a white letter.
void GlyphRenderer::paint(Glyph& glyph, FT_BitmapGlyph fill, FT_BitmapGlyph border) const {
    const int left = glyph.xoffset;
    // Undoes the yoffset formula in render, giving the box's top row above the baseline.
    const int top = base() - glyph.yoffset;
    const Rgb edge = definition_.outlineColour;
    glyph.rgba.assign(static_cast<std::size_t>(glyph.width) * glyph.height * 4, 0);
    for (int row = 0; row < glyph.height; ++row) {
        const int y = top - row;
        const Rgb colour = fillAt(y);
        for (int column = 0; column < glyph.width; ++column) {
            const float af = alphaAt(fill, left + column, y) / 255.0f;
            const float ab = border ? alphaAt(border, left + column, y) / 255.0f : 0.0f;
            const float a = af + ab * (1.0f - af);
            // Colour is not premultiplied, so it is weighted by the fill's part of the total
            // alpha: af 0.5 over ab 0.5 gives a 0.75 and share 0.67. Where a is 0 this also avoids
            // dividing by zero.
            const float share = a > 0.0f ? af / a : (border ? 0.0f : 1.0f);
            std::uint8_t* pixel =
                &glyph.rgba[(static_cast<std::size_t>(row) * glyph.width + column) * 4];
            pixel[0] = mix(edge.r, colour.r, share);
            pixel[1] = mix(edge.g, colour.g, share);
            pixel[2] = mix(edge.b, colour.b, share);
            pixel[3] = static_cast<std::uint8_t>(a * 255.0f + 0.5f);
        }
    }
}

std::optional<Glyph> GlyphRenderer::render(char32_t code) const {
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    // Index 0 is FreeType's answer for a character the font lacks.
    if (index == 0) {
        return std::nullopt;
    }
    FT_Glyph outline = loadOutline(index);
    if (!outline) {
        return std::nullopt;
    }
    Glyph glyph;
    glyph.code = code;
    // A glyph's advance is 16.16 fixed point, unlike the slot's; adding 0x8000 rounds to the
    // nearest pixel.
    glyph.xadvance = static_cast<int>((outline->advance.x + 0x8000) >> 16) + definition_.outline;
    FT_BitmapGlyph fill = rasterise(outline, false);
    FT_BitmapGlyph border = stroker_ && fill ? rasterise(outline, true) : nullptr;
    FT_Done_Glyph(outline);
    if (!fill || (stroker_ && !border)) {
        if (fill) {
            FT_Done_Glyph(reinterpret_cast<FT_Glyph>(fill));
        }
        return std::nullopt;
    }
    const FT_BitmapGlyph box = border ? border : fill;
    // A blank character such as a space keeps a zero box and an empty picture but still returns
    // its advance.
    if (box->bitmap.width > 0 && box->bitmap.rows > 0) {
        glyph.width = static_cast<int>(box->bitmap.width);
        glyph.height = static_cast<int>(box->bitmap.rows);
        glyph.xoffset = box->left;
        glyph.yoffset = base() - box->top;
        paint(glyph, fill, border);
    }
    FT_Done_Glyph(reinterpret_cast<FT_Glyph>(fill));
    if (border) {
        FT_Done_Glyph(reinterpret_cast<FT_Glyph>(border));
    }
    return glyph;
}

}  // namespace bmfont
