/*
 * Checks how text becomes a label's picture: the size it is measured at, the ink it holds and when
 * it is drawn anew. Some tests read the label's own texture, whose surface holds the text before
 * tint and opacity; others add the label to the scene, call drawFrame and read the frame's pixels.
 * Expected heights are built from the font library's line height, while widths and ink are held to
 * loose bounds. A few tests also count log lines, to tell a quiet success from a reported failure.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/scene/Label.h"
#include "tests/engine/OffscreenFixture.h"

using engine::Color4B;
using engine::Label;
using engine::Size;
using engine::TextAlign;

namespace {

// The ink helpers follow texture() without a null check, so a label passed to them must have text
// to draw; empty text has no texture.
class LabelTest : public OffscreenFixture {
protected:
    static float lineHeight(const std::string& font, int size) {
        return static_cast<float>(engine::FontLibrary::shared().lineHeight(font, size));
    }
    // The columns of the drawn text that hold any ink in the pixel rows [top, bottom).
    static std::pair<int, int> inkColumns(const Label& label, int top, int bottom) {
        SDL_Surface* s = label.texture()->surface();
        // These starting values make rows without ink return {width, -1}, a first column past the
        // last.
        int first = s->w, last = -1;
        for (int y = top; y < bottom; ++y) {
            // Rows are stepped by pitch, which counts bytes and may be more than four per pixel
            // times the width.
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w; ++x) {
                // The fourth byte of a pixel is its alpha. Any value above zero counts here, so
                // faint smoothed edges widen the span.
                if (row[x * 4 + 3] == 0)
                    continue;
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
        return {first, last};
    }
    // Counts only pixels more than half opaque, unlike inkColumns, so that soft edges add little
    // when stroke weights are compared.
    static int inkPixels(const Label& label) {
        SDL_Surface* s = label.texture()->surface();
        int count = 0;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w; ++x)
                count += row[x * 4 + 3] > 128;
        }
        return count;
    }
};

TEST_F(LabelTest, ContentSizeIsTheDrawnText) {
    auto one = Label::create("採用", "Helvetica-Bold", 20);
    float line = lineHeight("Helvetica-Bold", 20);
    // With a line height of zero, the height checks below could pass on a label that measures
    // nothing.
    ASSERT_GT(line, 0);
    EXPECT_EQ(one->contentSize().height, line);
    // Two full-width characters at size 20 take about 2 * 20 = 40 pixels; the bounds leave room
    // for the face's own spacing.
    EXPECT_GE(one->contentSize().width, 38);
    EXPECT_LE(one->contentSize().width, 48);
    EXPECT_EQ(one->anchorPoint(), (engine::Vec2{0.5f, 0.5f}));

    auto two = Label::create("採用\n採用採用", "Helvetica-Bold", 20);
    EXPECT_EQ(two->contentSize().height, 2 * line);
    EXPECT_GT(two->contentSize().width, 1.8f * one->contentSize().width);
    // Points are window pixels: the content scale factor does not shrink text.
    engine::Director::shared().setContentScaleFactor(2);
    // The new size makes the label measure again, now with the scale factor of 2 in force.
    two->setFontSize(40);
    EXPECT_EQ(two->contentSize().height, 2 * lineHeight("Helvetica-Bold", 40));
}

TEST_F(LabelTest, EveryFontNameOfTheGameDrawsJapanese) {
    for (const char* name :
         {"Helvetica", "Helvetica-Bold", "ArialRoundedMTBold", "STHeitiJ-Light", "STHeitiJ-Medium",
          "AppleColorEmoji", "HiraKakuProN-W3", "HiraKakuProN-W6"}) {
        auto label = Label::create("言霊", name, 16);
        ASSERT_NE(label->texture(), nullptr) << name;
        EXPECT_GT(inkPixels(*label), 40) << name;
    }
    EXPECT_EQ(logLinesWith("fonts:"), 0);
}

TEST_F(LabelTest, InvalidBytesStillDrawTheRest) {
    // In UTF-8, ff is never valid, c3 lacks its continuation byte before the bracket, and ed a0 80
    // encodes a surrogate. The literal is split because a b straight after \x80 would be read as
    // another hex digit.
    auto label = Label::create(
        "a\xff\xc3(\xed\xa0\x80"
        "b",
        "Helvetica", 16);
    ASSERT_NE(label->texture(), nullptr);
    EXPECT_GT(inkPixels(*label), 10);
}

TEST_F(LabelTest, EmptyTextIsZeroWideAndOneLineHigh) {
    auto label = Label::create("", "Helvetica", 16);
    EXPECT_EQ(label->contentSize(), (Size{0, lineHeight("Helvetica", 16)}));
    EXPECT_EQ(label->texture(), nullptr);
    label->setString("a");
    EXPECT_GT(label->contentSize().width, 0);
    // Going back to empty after a drawn text must also drop the old width.
    label->setString("");
    EXPECT_EQ(label->contentSize().width, 0);
}

// A font name no face answers to still draws, and so does a text far wider or taller than the
// window.
TEST_F(LabelTest, UnknownFontsAndVeryLongTextsStillDraw) {
    std::string wide, tall;
    for (int i = 0; i < 4000; ++i) {
        wide += "内定";
        tall += "行\n";
    }
    auto longLine = Label::create(wide, "NoSuchFont-Whatever", 16);
    auto manyLines = Label::create(tall, "NoSuchFont-Whatever", 16);
    ASSERT_NE(longLine->texture(), nullptr);
    ASSERT_NE(manyLines->texture(), nullptr);
    // The line has 4000 * 2 = 8000 characters of size 16; 14 pixels each is a cautious floor, 112
    // 000 in all.
    EXPECT_GT(longLine->contentSize().width, 8000 * 14);
    // The text ends in a newline, so 4000 breaks make 4001 lines, the last one empty.
    EXPECT_EQ(manyLines->contentSize().height, 4001 * lineHeight("NoSuchFont-Whatever", 16));
    // Anchored at its lower-left corner, the line starts at the window's edge and runs through
    // pixel row 8, which is scanned below.
    longLine->setAnchorPoint({0, 0});
    longLine->setColor({255, 0, 0});
    scene->addChild(longLine);
    scene->addChild(manyLines);
    drawFrame();
    EXPECT_EQ(logLinesWith("label"), 0);
    int red = 0;
    for (int x = 0; x < kSide; ++x)
        red += pixel(x, 8).r > 128 && pixel(x, 8).g < 64;
    EXPECT_GT(red, 20);
}

// A label is measured when its text changes and drawn only when it is needed: the measure must
// be the drawn size, or a layout made before the first frame would move on it.
TEST_F(LabelTest, TheMeasuredSizeIsTheDrawnSize) {
    struct Case {
        const char* text;
        const char* font;
        float size;
        float spacing;
    } cases[] = {
        {"採用", "Helvetica", 16, 0},
        {"人事力 12,345", "Helvetica-Bold", 22, 0},
        {"内定\n\n採用しました！", "HiraMinProN-W6", 13, 1.4f},
        {"W", "Helvetica-Bold", 40, 0.5f},
        {"\n", "Helvetica", 12, 0},
    };
    for (const Case& c : cases) {
        auto label = Label::create(c.text, c.font, c.size);
        label->setLineSpacing(c.spacing);
        // Taken before texture() is called, since that call draws the text and the measure has to
        // stand without it.
        Size measured = label->contentSize();
        ASSERT_NE(label->texture(), nullptr) << c.text;
        EXPECT_EQ(measured.width, label->texture()->pixelWidth()) << c.text;
        EXPECT_EQ(measured.height, label->texture()->pixelHeight()) << c.text;
    }
}

TEST_F(LabelTest, SizeTooSmallDrawsNothingWithOneLogLine) {
    auto label = Label::create("あ", "Helvetica", 0.2f);
    EXPECT_EQ(label->contentSize(), (Size{0, 0}));
    // Counted before the frame is drawn, so the single line comes from creating and measuring the
    // label.
    EXPECT_EQ(logLinesWith("too small"), 1);
    scene->addChild(label);
    drawFrame();
}

TEST_F(LabelTest, DrawsAgainOnlyWhenTheTextOrItsLookChanges) {
    auto label = Label::create("人事力", "Helvetica", 16);
    // Holding the drawn text keeps a new drawing from reusing its address.
    engine::Ref<engine::Texture> first(label->texture());
    label->setString("人事力");
    // Colour and opacity are applied when the label is drawn to the frame, so changing them keeps
    // the texture.
    label->setColor({1, 2, 3});
    label->setOpacity(7);
    label->setFontName("Helvetica");
    label->setAlignment(TextAlign::Left);
    EXPECT_EQ(label->texture(), first.get());
    label->setFontSize(18);
    EXPECT_NE(label->texture(), first.get());
    first = label->texture();
    // A new alignment gives a new texture even for this single line, whose look it does not alter.
    label->setAlignment(TextAlign::Right);
    EXPECT_NE(label->texture(), first.get());
    first = label->texture();
    label->setFontName("Helvetica-Bold");
    EXPECT_NE(label->texture(), first.get());
    EXPECT_EQ(label->string(), "人事力");
}

TEST_F(LabelTest, BoldNamesDrawHeavierStrokes) {
    auto plain = Label::create("採用人数", "HiraKakuProN-W3", 24);
    auto bold = Label::create("採用人数", "HiraKakuProN-W6", 24);
    // The bold ink must exceed the plain by over a tenth: for 500 plain pixels, 551 or more.
    EXPECT_GT(inkPixels(*bold), inkPixels(*plain) * 11 / 10);
}

TEST_F(LabelTest, AlignmentPlacesTheShortLine) {
    // One character above three, each about 20 wide: in a width near 60, the short line's middle
    // falls near 10, 30 or 50.
    auto label = Label::create("あ\nあああ", "Helvetica", 20);
    int line = static_cast<int>(lineHeight("Helvetica", 20));
    int width = static_cast<int>(label->contentSize().width);
    struct Case {
        TextAlign align;
        int middle;  // where the short line's ink is centred
    } cases[] = {
        {TextAlign::Left, 10}, {TextAlign::Center, width / 2}, {TextAlign::Right, width - 10}};
    for (const Case& c : cases) {
        label->setAlignment(c.align);
        auto [first, last] = inkColumns(*label, 0, line);
        EXPECT_NEAR((first + last) / 2, c.middle, 3) << static_cast<int>(c.align);
        // The longer line sets the label's width, so its ink must reach both edges whatever the
        // alignment.
        auto [longFirst, longLast] = inkColumns(*label, line, 2 * line);
        EXPECT_LE(longFirst, 3);
        EXPECT_GE(longLast, width - 4);
    }
}

TEST_F(LabelTest, DrawsTheTextTintedWithItsColourAndOpacity) {
    auto label = Label::create("■", "Helvetica", 40);
    EXPECT_TRUE(label->hasColorProtocol());
    label->setColor({0, 0, 255});
    label->setPosition(100, 100);
    scene->addChild(label);
    drawFrame();
    EXPECT_EQ(pixel(100, 100), (Color4B{0, 0, 255, 255}));
    // 60 pixels from the centre is well outside a label about 40 high, so the background shows.
    EXPECT_EQ(pixel(100, 160), (Color4B{0, 0, 0, 255}));
    label->setOpacity(0);
    drawFrame();
    EXPECT_EQ(pixel(100, 100), (Color4B{0, 0, 0, 255}));
    label->setOpacity(255);
    // Yellow shares no channel with the earlier blue: were the tint multiplied into pixels already
    // blue, the result would be black.
    label->setColor({255, 255, 0});
    drawFrame();
    EXPECT_EQ(pixel(100, 100), (Color4B{255, 255, 0, 255}));
}

}  // namespace
