/*
 * Checks labels set in a bitmap font: how letters are placed, which page pictures are used, and
 * what is logged when a font or a text is faulty. Each test finds a small font and its page
 * freshly written to the fixture's folder, and some write further fonts beside it. A label is then
 * created by file name and judged by its letters' positions and texture rects, its content size,
 * the log lines and a few drawn pixels. Parsed fonts are kept in a cache that tests share, so it
 * is emptied after each one.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/BMFont.h"
#include "engine/scene/LabelBMFont.h"
#include "tests/engine/OffscreenFixture.h"

using engine::BMFont;
using engine::Color3B;
using engine::Color4B;
using engine::LabelBMFont;
using engine::Size;
using engine::TextAlign;

namespace {

// A: 8 x 10 at (0, 0), B: 6 x 10 at (8, 0), あ: 12 x 12 at (16, 0), space: nothing drawn.
// "AB" is kerned 2 pixels closer; "BA" is not.
const char* kFont =
    "info face=\"test\" size=12 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0\n"
    "common lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1 packed=0\n"
    "page id=0 file=\"page.png\"\n"
    "chars count=4\n"
    "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=9 page=0 chnl=15\n"
    "char id=66 x=8 y=0 width=6 height=10 xoffset=1 yoffset=2 xadvance=8 page=0 chnl=15\n"
    "char id=12354 x=16 y=0 width=12 height=12 xoffset=0 yoffset=0 xadvance=12 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

class LabelBMFontTest : public OffscreenFixture {
protected:
    void SetUp() override {
        // The base goes first because both files below are saved into its folder.
        OffscreenFixture::SetUp();
        writePage("page.png");
        writeFont("font.fnt", kFont);
    }
    void TearDown() override {
        // A font file is read once and then kept. Tests reuse names such as font.fnt, so a font
        // left in the cache could be handed to the next test in place of the file it wrote.
        BMFont::clearCache();
        OffscreenFixture::TearDown();
    }

    void writeFont(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a label reads it. Binary mode keeps odd bytes and line ends as given.
        std::ofstream(folder / name, std::ios::binary) << text;
    }

    // White where the glyphs are, transparent between them.
    void writePage(const std::string& name) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        // The same boxes as the char lines for A, B and あ in kFont; a glyph moved in one place has
        // to move in the other.
        SDL_Rect glyphs[3] = {{0, 0, 8, 10}, {8, 0, 6, 10}, {16, 0, 12, 12}};
        for (const SDL_Rect& g : glyphs)
            SDL_FillRect(s, &g, SDL_MapRGBA(s->format, 255, 255, 255, 255));
        // Saving does not create folders, so a name such as fonts/page.png needs its folder made
        // beforehand.
        IMG_SavePNG(s, (folder / name).string().c_str());
        SDL_FreeSurface(s);
    }
};

TEST_F(LabelBMFontTest, LaysOutLettersWithOffsetsAdvancesAndKerning) {
    auto label = LabelBMFont::create("AB", "font.fnt");
    ASSERT_EQ(label->letterCount(), 2u);
    // A covers x 0-8; kerned B starts at 9 - 2 + 1 and ends at 14; the pen stops at 15.
    EXPECT_EQ(label->contentSize(), (Size{15, 12}));
    // Positions are letter centres, with y up from the label's bottom. A's top is 2 below the top
    // of the 12 high line, so it spans y 0 to 10 and its centre is (4, 5). B spans x 8 to 14,
    // centre 11.
    EXPECT_EQ(label->letter(0)->position(), (engine::Vec2{4, 5}));
    EXPECT_EQ(label->letter(1)->position(), (engine::Vec2{11, 5}));
    EXPECT_EQ(label->letter(1)->textureRect(), (engine::Rect{{8, 0}, {6, 10}}));
    // An index past the last letter gives null.
    EXPECT_EQ(label->letter(2), nullptr);
    EXPECT_EQ(label->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));

    label->setString("BA");
    // Kerning depends on the order of the pair: BA is 8 + 9 = 17 wide, AB is 9 - 2 + 8 = 15.
    EXPECT_EQ(label->contentSize(), (Size{17, 12}));
    label->setString("A あ");
    // The space counts as a letter although it has no picture; the width is 9 + 5 + 12 = 26.
    EXPECT_EQ(label->letterCount(), 3u);
    EXPECT_EQ(label->contentSize(), (Size{26, 12}));
}

TEST_F(LabelBMFontTest, PagesAreFoundBesideTheirFontFile) {
    std::filesystem::create_directories(folder / "fonts");
    writePage("fonts/page.png");
    writeFont("fonts/sub.fnt", kFont);
    auto label = LabelBMFont::create("A", "fonts/sub.fnt");
    ASSERT_EQ(label->letterCount(), 1u);
    ASSERT_NE(label->letter(0)->texture(), nullptr);
    // SetUp also wrote a page.png in the folder above, so the path shows which of the two was
    // taken.
    EXPECT_EQ(label->letter(0)->texture()->path(), "fonts/page.png");
    EXPECT_FALSE(label->letter(0)->texture()->isPlaceholder());
    EXPECT_EQ(engine::Log::takeRecent().size(), 0u);
}

// A page name may lead below the font's folder but never out of it: such a page is not opened,
// its letters keep their places without a picture, and the log says so once.
TEST_F(LabelBMFontTest, PageNamesStayInsideTheFontsFolder) {
    std::filesystem::create_directories(folder / "fonts/pages");
    writePage("fonts/pages/page.png");
    std::string font = kFont;
    std::string page = "file=\"page.png\"";
    // The new text begins in the middle of the page 0 line and adds two whole lines after it. Page
    // 1 climbs out by a relative name, page 2 by an absolute one. Both lead to the page.png that
    // SetUp wrote, so they are refused for where they are, not for being absent.
    font.replace(font.find(page), page.size(),
                 "file=\"pages/../pages/page.png\"\npage id=1 file=\"../page.png\"\n"
                 "page id=2 file=\"" +
                     (folder / "page.png").string() + "\"");
    // C and D use the two refused pages. The chars count of 4 in the font is left alone although
    // six characters now follow, and all of them still load.
    font +=
        "char id=67 x=0 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=9 page=1\n"
        "char id=68 x=0 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=9 page=2\n";
    writeFont("fonts/climb.fnt", font);
    auto label = LabelBMFont::create("ACD", "fonts/climb.fnt");
    ASSERT_EQ(label->letterCount(), 3u);
    ASSERT_NE(label->letter(0)->texture(), nullptr);
    EXPECT_EQ(label->letter(0)->texture()->path(), "fonts/pages/../pages/page.png");
    for (int i : {1, 2}) {
        const engine::Texture* texture = label->letter(i)->texture();
        // The message is built only when the check fails, which takes a texture that is not null,
        // so the path is never read through a null pointer.
        EXPECT_TRUE(!texture || texture->isPlaceholder()) << texture->path();
    }
    EXPECT_EQ(logLinesWith("page outside the font's folder"), 2);
}

TEST_F(LabelBMFontTest, ContentSizeFollowsTheContentScaleFactor) {
    engine::Director::shared().setContentScaleFactor(2);
    auto label = LabelBMFont::create("AB\nA", "font.fnt");
    // All font measures are halved: 15 / 2 = 7.5 wide, and two lines of 12 give 24 / 2 = 12 high.
    EXPECT_EQ(label->contentSize(), (Size{7.5f, 12}));
    EXPECT_EQ(label->letter(0)->contentSize(), (Size{4, 5}));
    // Letter 2 is the A on the second line, as the break takes no index. Its centre (4, 5) is
    // halved as well.
    EXPECT_EQ(label->letter(2)->position(), (engine::Vec2{2, 2.5f}));
}

TEST_F(LabelBMFontTest, LineBreaksAreNotLettersAndLinesAlign) {
    auto label = LabelBMFont::create("AB\n\nA", "font.fnt");
    ASSERT_EQ(label->letterCount(), 3u);
    EXPECT_EQ(label->string(), "AB\n\nA");
    // Three lines of 12, the empty one in the middle included.
    EXPECT_EQ(label->contentSize(), (Size{15, 36}));
    EXPECT_EQ(label->letter(2)->textureRect().origin, (engine::Vec2{0, 0}));
    // The third line's A: 9 wide in a 15 wide box (or 41 once the width is set).
    struct Case {
        TextAlign align;
        // 0 fits the box to the widest line, here AB at 15.
        float width;
        // Centre x of the first and the last A: 4 plus the space left of the line. Centred in 41,
        // AB moves by (41 - 15) / 2 = 13 to 17 and the lone A by (41 - 9) / 2 = 16 to 20. Aligned
        // right they move by 26 and 32, to 30 and 36.
        float firstX, lastX;
    } cases[] = {
        {TextAlign::Left, 0, 4, 4},     {TextAlign::Center, 0, 4, 7},
        {TextAlign::Right, 0, 4, 10},   {TextAlign::Center, 41, 17, 20},
        {TextAlign::Right, 41, 30, 36},
    };
    for (const Case& c : cases) {
        // One label goes through all the cases, so each setter has to lay out the existing letters
        // again.
        label->setAlignment(c.align);
        label->setWidth(c.width);
        EXPECT_EQ(label->letter(0)->position().x, c.firstX)
            << static_cast<int>(c.align) << " " << c.width;
        EXPECT_EQ(label->letter(2)->position().x, c.lastX)
            << static_cast<int>(c.align) << " " << c.width;
        EXPECT_EQ(label->letter(2)->position().y, 5);
        EXPECT_EQ(label->contentSize().width, c.width > 0 ? c.width : 15);
    }
}

TEST_F(LabelBMFontTest, EmptyTextIsOneLineHigh) {
    auto label = LabelBMFont::create("", "font.fnt");
    EXPECT_EQ(label->letterCount(), 0u);
    EXPECT_EQ(label->contentSize(), (Size{0, 12}));
}

TEST_F(LabelBMFontTest, MissingCharactersAndBadBytesAreSkippedWithOneLogLineEach) {
    // The literal is split because a hex escape takes every hex digit after it, and B is one.
    auto label = LabelBMFont::create(
        "AZ\xff"
        "B",
        "font.fnt");
    ASSERT_EQ(label->letterCount(), 2u);
    // B's place on the page: the second letter is B, with nothing kept for the two skipped
    // characters.
    EXPECT_EQ(label->letter(1)->textureRect().origin.x, 8);
    std::vector<std::string> lines = engine::Log::takeRecent();
    ASSERT_EQ(lines.size(), 2u);
    // Z is named by its own code; the stray byte is reported as the replacement character it
    // decodes to.
    EXPECT_NE(lines[0].find("U+005A"), std::string::npos);
    EXPECT_NE(lines[1].find("U+FFFD"), std::string::npos);
    label->setString("ZZ\xff");
    EXPECT_EQ(label->letterCount(), 0u);
    // Both were logged for this font already, and takeRecent above emptied the log, so nothing new
    // may appear.
    EXPECT_EQ(engine::Log::takeRecent().size(), 0u);
    // Skipped letters take no room and break no kerning.
    label->setString("AZB");
    EXPECT_EQ(label->contentSize().width, 15);
}

TEST_F(LabelBMFontTest, DecodesUtf8AndReplacesEveryInvalidByte) {
    struct Case {
        std::string text;
        // One U+FFFD for each bad byte, not for each broken sequence. Decoding goes on at the very
        // next byte, which is why the bracket after a lone lead byte survives in the last case.
        std::vector<char32_t> want;
    } cases[] = {
        {"aあ\xf0\x9f\x98\x80", {'a', 0x3042, 0x1F600}},
        {"\xe3\x81", {0xFFFD, 0xFFFD}},                          // cut short at the end
        {"\xc0\xaf", {0xFFFD, 0xFFFD}},                          // overlong slash
        {"\xed\xa0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},              // surrogate
        {"\xf4\x90\x80\x80", {0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}},  // past U+10FFFF
        {"\xe3(a", {0xFFFD, '(', 'a'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BMFont::decodeUtf8(c.text), c.want) << c.text;
}

TEST_F(LabelBMFontTest, BrokenFontsLogOnceAndShowWhatTheyCan) {
    struct Case {
        const char* name;
        std::string text;  // empty: no file at all
        std::size_t letters;
        const char* logged;
    } cases[] = {
        {"missing.fnt", "", 0, "bitmap font missing: missing.fnt"},
        {"garbage.fnt", "BMF\x03\x01\x02\x00\xff\xfe", 0, "has no characters"},
        {"badline.fnt",
         "common lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1\npage id=0 file=\"page.png\"\n"
         "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=9\n"
         "char id=66 x=8 y=zz width=6 height=10 xoffset=1 yoffset=2 xadvance=8\n"
         "kerning first=65 second\n"
         "char id=67 x=\"0 y=0\n",
         1, "skipped 3 malformed line(s), the first is line 4"},
        {"nopage.fnt",
         "common lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1\npage id=0 file=\"gone.png\"\n"
         "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=9\n",
         1, "page missing: gone.png"},
    };
    for (const Case& c : cases) {
        if (!c.text.empty())
            writeFont(c.name, c.text);
        auto label = LabelBMFont::create("AB", c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->letterCount(), c.letters) << c.name;
        // Counting also empties the log. The line matched for missing.fnt holds the file name
        // itself, so the count of 0 below would fail otherwise.
        EXPECT_EQ(logLinesWith(c.logged), 1) << c.name;
        // The font is read once: a second label logs nothing more about the file.
        LabelBMFont::create("A", c.name);
        EXPECT_EQ(logLinesWith(c.name), 0) << c.name;
        scene->addChild(label);
    }
    // All four labels are still in the scene: drawing letters without a page, or labels without
    // letters, has to work too.
    drawFrame();
    // Without a font there is no line height either, unlike an empty text in a good font, which is
    // 12 high.
    EXPECT_EQ(LabelBMFont::create("AB", "missing.fnt")->contentSize(), (Size{0, 0}));
}

TEST_F(LabelBMFontTest, GlyphRectsPastThePageAreCutToIt) {
    writeFont(
        "wide.fnt",
        "common lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1\npage id=0 file=\"page.png\"\n"
        "char id=65 x=24 y=10 width=100 height=100 xoffset=0 yoffset=0 xadvance=9\n");
    auto label = LabelBMFont::create("A", "wide.fnt");
    ASSERT_EQ(label->letterCount(), 1u);
    // The page is 32 x 16, so from (24, 10) only 32 - 24 = 8 columns and 16 - 10 = 6 rows remain
    // of the 100 x 100 asked for.
    EXPECT_EQ(label->letter(0)->textureRect(), (engine::Rect{{24, 10}, {8, 6}}));
}

TEST_F(LabelBMFontTest, OpacityAndColourReachEveryLetter) {
    auto label = LabelBMFont::create("AB", "font.fnt");
    EXPECT_TRUE(label->hasColorProtocol());
    label->setColor({10, 20, 30});
    label->setOpacity(100);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(label->letter(i)->opacity(), 100);
        EXPECT_EQ(label->letter(i)->color(), (Color3B{10, 20, 30}));
    }
    // A single letter keeps its own colour until the label's colour is set again.
    label->letter(1)->setColor({255, 0, 0});
    label->setOpacity(50);
    EXPECT_EQ(label->letter(1)->color(), (Color3B{255, 0, 0}));
    // Opacity is passed down alone and does not bring the label's colour with it.
    EXPECT_EQ(label->letter(1)->opacity(), 50);
    // New letters start with the label's values.
    label->setString("BAA");
    EXPECT_EQ(label->letter(2)->opacity(), 50);
    EXPECT_EQ(label->letter(2)->color(), (Color3B{10, 20, 30}));
}

TEST_F(LabelBMFontTest, DrawsEachLetterInItsColour) {
    auto label = LabelBMFont::create("AB", "font.fnt");
    // Puts the label's bottom left corner at its position; with the default anchor it would be
    // centred there.
    label->setAnchorPoint({0, 0});
    label->setPosition(50, 50);
    label->setColor({0, 0, 255});
    // Has to follow the label's own setColor, which would overwrite it.
    label->letter(1)->setColor({255, 0, 0});
    scene->addChild(label);
    drawFrame();
    // A fills x 50-58, y 50-60 (y up); B fills x 58-64.
    EXPECT_EQ(pixel(53, 55), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(pixel(61, 55), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(pixel(53, 61), (Color4B{0, 0, 0, 255}));
    // B's picture ends at x 64, and the label at 65.
    EXPECT_EQ(pixel(66, 55), (Color4B{0, 0, 0, 255}));
    label->setOpacity(0);
    drawFrame();
    EXPECT_EQ(pixel(53, 55), (Color4B{0, 0, 0, 255}));
}

}  // namespace
