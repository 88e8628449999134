/*
 * Renders single characters from a real font file and checks their size, advance and pixels, first
 * plain and then with bold and outline. A renderer must be opened with a font and a definition
 * before it can render, and a failed open leaves its reason in error.
 */
#include "tools/fonts/GlyphRenderer.h"

#include <gtest/gtest.h>

namespace bmfont {
namespace {

FontDefinition plain(int size) {
    FontDefinition def;
    def.fontFile = "ipaexg.ttf";
    def.size = size;
    return def;
}

// Steps through the picture four bytes at a time, red, green, blue and alpha, and hands the test a
// pointer to the first. The test is a plain function pointer, so a lambda passed here cannot
// capture anything. An empty picture counts 0.
int pixelCount(const Glyph& glyph, bool (*wanted)(const std::uint8_t*)) {
    int count = 0;
    for (std::size_t i = 0; i < glyph.rgba.size(); i += 4) {
        count += wanted(&glyph.rgba[i]) ? 1 : 0;
    }
    return count;
}

TEST(GlyphRendererTest, PlainFontIsWhiteInAlphaSoTheGameCanTintIt) {
    GlyphRenderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.open(TEST_GOTHIC_FONT, plain(40), error)) << error;
    const auto glyph = renderer.render(U'\u970A');  // 霊
    ASSERT_TRUE(glyph);
    EXPECT_EQ(glyph->xadvance, 40);
    EXPECT_GT(glyph->width, 20);
    EXPECT_LE(glyph->yoffset + glyph->height, renderer.lineHeight());
    // Transparent pixels are counted too: even they must be white, with the shape held in alpha
    // alone.
    EXPECT_EQ(
        pixelCount(*glyph,
                   [](const std::uint8_t* p) { return p[0] != 255 || p[1] != 255 || p[2] != 255; }),
        0);
    EXPECT_GT(pixelCount(*glyph, [](const std::uint8_t* p) { return p[3] == 255; }), 50);
}

TEST(GlyphRendererTest, OutlineGrowsTheLetterWithADarkEdge) {
    GlyphRenderer plainRenderer;
    GlyphRenderer outlined;
    std::string error;
    FontDefinition def = plain(40);
    def.outline = 3;
    def.bold = true;
    def.outlineColour = {0, 0, 0};
    ASSERT_TRUE(plainRenderer.open(TEST_GOTHIC_FONT, plain(40), error)) << error;
    ASSERT_TRUE(outlined.open(TEST_GOTHIC_FONT, def, error)) << error;
    const auto thin = plainRenderer.render(U'8');
    const auto thick = outlined.render(U'8');
    ASSERT_TRUE(thin && thick);
    // An outline of 3 adds 3 pixels on each side, 6 in all; bold may add more, hence the lower
    // bound.
    EXPECT_GE(thick->width, thin->width + 6);
    EXPECT_GE(thick->height, thin->height + 6);
    EXPECT_GT(thick->xadvance, thin->xadvance);
    EXPECT_GT(pixelCount(*thick, [](const std::uint8_t* p) { return p[3] == 255 && p[0] < 40; }),
              20);
    EXPECT_GT(pixelCount(*thick, [](const std::uint8_t* p) { return p[3] == 255 && p[0] > 220; }),
              20);
}

// A space is a valid glyph with an empty picture, unlike a character the font lacks, which gives
// no glyph at all.
TEST(GlyphRendererTest, SpaceHasAnAdvanceAndNoPicture) {
    GlyphRenderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.open(TEST_GOTHIC_FONT, plain(30), error)) << error;
    const auto space = renderer.render(U' ');
    ASSERT_TRUE(space);
    EXPECT_EQ(space->width, 0);
    EXPECT_TRUE(space->rgba.empty());
    EXPECT_GT(space->xadvance, 0);
}

TEST(GlyphRendererTest, CharacterTheFontLacksIsLeftOut) {
    GlyphRenderer renderer;
    std::string error;
    ASSERT_TRUE(renderer.open(TEST_GOTHIC_FONT, plain(30), error)) << error;
    EXPECT_FALSE(renderer.render(U'\U0001F600'));
}

TEST(GlyphRendererTest, FileThatIsNotAFontIsAnError) {
    GlyphRenderer renderer;
    std::string error;
    EXPECT_FALSE(renderer.open("/nonexistent/font.ttf", plain(30), error));
    EXPECT_NE(error.find("not a font"), std::string::npos);
}

}  // namespace
}  // namespace bmfont
