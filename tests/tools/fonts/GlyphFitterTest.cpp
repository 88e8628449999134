#include "tools/fonts/GlyphFitter.h"

#include <gtest/gtest.h>

#include "tools/fonts/GlyphRenderer.h"

namespace bmfont {
namespace {

// A glyph of w x h pixels, every pixel of the given alpha and colour.
Glyph solid(int w, int h, int xoffset, int yoffset, std::uint8_t alpha, std::uint8_t grey = 255) {
    Glyph g;
    g.code = U'a';
    g.width = w;
    g.height = h;
    g.xoffset = xoffset;
    g.yoffset = yoffset;
    g.xadvance = w + 1;
    for (int i = 0; i < w * h; ++i)
        g.rgba.insert(g.rgba.end(), {grey, grey, grey, alpha});
    return g;
}

std::uint8_t alphaAt(const Glyph& g, int x, int y) {
    return g.rgba[(static_cast<std::size_t>(y) * g.width + x) * 4 + 3];
}

TEST(GlyphFitterTest, BoxOffsetsAndAdvanceAreExactlyScaled) {
    const Glyph base = solid(5, 7, 1, 3, 255);
    // Its own line puts the baseline 22 px down, so the letter stands 15 px above it: one row
    // higher than the base box, scaled, reaches.
    const Glyph large = solid(10, 14, 2, 7, 255);
    const auto fitted = GlyphFitter::fit(base, 10, large, 22, 2);
    EXPECT_EQ(fitted.glyph.width, 10);
    EXPECT_EQ(fitted.glyph.height, 14);
    EXPECT_EQ(fitted.glyph.xoffset, 2);
    EXPECT_EQ(fitted.glyph.yoffset, 6);
    EXPECT_EQ(fitted.glyph.xadvance, 12);
    EXPECT_EQ(fitted.glyph.code, U'a');
    // Placed on the baseline, its top row falls outside the box and the bottom row stays clear.
    EXPECT_EQ(alphaAt(fitted.glyph, 0, 0), 255);
    EXPECT_EQ(alphaAt(fitted.glyph, 9, 12), 255);
    EXPECT_EQ(alphaAt(fitted.glyph, 9, 13), 0);
    EXPECT_DOUBLE_EQ(fitted.clipped, 10.0);
}

TEST(GlyphFitterTest, UncoveredPixelsTakeTheNearestColourFullyTransparent) {
    const Glyph base = solid(4, 4, 0, 0, 255);
    const Glyph large = solid(4, 4, 2, 2, 128, 200);  // a small letter in the middle of the box
    const auto fitted = GlyphFitter::fit(base, 10, large, 20, 2);
    ASSERT_EQ(fitted.glyph.width, 8);
    EXPECT_EQ(alphaAt(fitted.glyph, 0, 0), 0);
    EXPECT_EQ(fitted.glyph.rgba[0], 200);
    EXPECT_EQ(alphaAt(fitted.glyph, 3, 3), 128);
    EXPECT_DOUBLE_EQ(fitted.clipped, 0.0);
}

TEST(GlyphFitterTest, RealLettersAtTwiceTheSizeLoseAlmostNothingToTheBaseBox) {
    FontDefinition def;
    def.fontFile = "ipaexg.ttf";
    def.size = 30;
    FontDefinition twice = def;
    twice.size = 60;
    GlyphRenderer base, large;
    std::string error;
    ASSERT_TRUE(base.open(TEST_GOTHIC_FONT, def, error)) << error;
    ASSERT_TRUE(large.open(TEST_GOTHIC_FONT, twice, error)) << error;
    for (char32_t code : {U'採', U'用', U'g', U'W', U'。'}) {
        const auto b = base.render(code);
        const auto l = large.render(code);
        ASSERT_TRUE(b && l);
        double ink = 0;
        for (std::size_t i = 3; i < l->rgba.size(); i += 4)
            ink += l->rgba[i] / 255.0;
        const auto fitted = GlyphFitter::fit(*b, base.base(), *l, large.base(), 2);
        EXPECT_LT(fitted.clipped, ink * 0.01) << static_cast<unsigned long>(code);
    }
}

}  // namespace
}  // namespace bmfont
