/*
 * Checks how PictureSet picks between base pictures and their twins under x2/, and that the choice
 * changes only sharpness, not layout. Tests write small two-coloured pictures and fonts into the
 * fixture's folder, set the window width through the content scale factor, then load by the base
 * name. The twin's left half has a different colour, so a drawn pixel tells which file was used.
 * The chosen set and the font cache are shared by the whole process, so TearDown puts them back.
 */
#include "engine/render/PictureSet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/BMFont.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/OffscreenFixture.h"

using namespace engine;

namespace {

// A base font of two letters and its large twin: every measure doubled, pages twice the size.
const char* kBaseFont =
    "common lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1\n"
    "page id=0 file=\"page.png\"\n"
    "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=9 page=0\n"
    "char id=66 x=8 y=0 width=6 height=10 xoffset=1 yoffset=2 xadvance=8 page=0\n"
    "kerning first=65 second=66 amount=-2\n";
// Halving a twin's measures must give the base ones. In "AB", B starts at 18 - 4 + 2 = 16 large
// pixels, advance plus kerning plus offset, which is the base font's 9 - 2 + 1 = 8.
const char* kLargeFont =
    "common lineHeight=24 base=20 scaleW=64 scaleH=32 pages=1\n"
    "page id=0 file=\"page.png\"\n"
    "char id=65 x=0 y=0 width=16 height=20 xoffset=0 yoffset=4 xadvance=18 page=0\n"
    "char id=66 x=16 y=0 width=12 height=20 xoffset=2 yoffset=4 xadvance=16 page=0\n"
    "kerning first=65 second=66 amount=-4\n";

class PictureSetTest : public OffscreenFixture {
protected:
    // Both calls undo state that outlives a test: a largest set of 1, or a font cached from this
    // test's folder, would otherwise reach the next one.
    void TearDown() override {
        PictureSet::setLargest(2);
        BMFont::clearCache();
        OffscreenFixture::TearDown();
    }

    // A picture of w x h pixels, its left half one colour and its right half another.
    void writePicture(const std::string& path, int w, int h, Color4B left, Color4B right) {
        // The x2 and fonts folders do not exist in a new test folder, and saving a picture does
        // not create them.
        std::filesystem::create_directories((folder / path).parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect l{0, 0, w / 2, h}, r{w / 2, 0, w - w / 2, h};
        SDL_FillRect(s, &l, SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, right.r, right.g, right.b, right.a));
        IMG_SavePNG(s, (folder / path).string().c_str());
        SDL_FreeSurface(s);
    }

    void writeText(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary) << text;
    }

    // The window is 1280 wide in points, twice the base set's 640: the large set fits it.
    void useLargeWindow() { Director::shared().setContentScaleFactor(0.5f); }

    static constexpr Color4B kRed{255, 0, 0, 255};
    static constexpr Color4B kBlue{0, 0, 255, 255};
    static constexpr Color4B kGreen{0, 255, 0, 255};
};

TEST_F(PictureSetTest, EachWindowWidthTakesTheSmallestSetThatIsNotEnlarged) {
    struct Case {
        float width;
        int largest;
        int set;
    };
    // 640 is still served by set 1, while 641 already needs set 2. At 1440 even set 2, made for
    // 1280, would be enlarged, but it is the largest there is. The last case shows that the limit
    // wins over the width.
    const Case cases[] = {{320, 2, 1},  {640, 2, 1},  {641, 2, 2}, {768, 2, 2},
                          {1080, 2, 2}, {1440, 2, 2}, {1080, 1, 1}};
    for (const Case& c : cases) {
        PictureSet::setLargest(c.largest);
        // The factor is base pixels per point, so 640 / 320 gives 2 and 640 / 1080 about 0.59.
        Director::shared().setContentScaleFactor(640 / c.width);
        EXPECT_EQ(PictureSet::current(), c.set) << c.width << " wide, largest " << c.largest;
    }
}

TEST_F(PictureSetTest, LargeTwinShowsItsOwnPixelsInTheBasePicturesSize) {
    writePicture("pic.png", 40, 20, kRed, kBlue);
    writePicture("x2/pic.png", 80, 40, kGreen, kBlue);
    useLargeWindow();
    ASSERT_EQ(PictureSet::current(), 2);
    Ref<Sprite> whole = Sprite::create("pic.png");
    EXPECT_EQ(whole->texture()->scale(), 2);
    EXPECT_EQ(whole->texture()->path(), "pic.png");
    // The rectangle stays in base-set pixels although the twin has 80 x 40. Divided by the factor
    // 0.5, its 40 x 20 give the 80 x 40 points of contentSize.
    EXPECT_EQ(whole->textureRect(), (Rect{{0, 0}, {40, 20}}));
    EXPECT_EQ(whole->contentSize(), (Size{80, 40}));
    // A part is cut in base-set pixels: the right half is blue in both sets.
    Ref<Sprite> right = Sprite::create("pic.png", {{20, 0}, {20, 20}});
    EXPECT_EQ(right->contentSize(), (Size{40, 40}));
    // Sprites are placed by their centre: this one covers x from 20 to 100, so 40 lies in its left
    // half and 90 in its right.
    whole->setPosition(60, 60);
    right->setPosition(150, 150);
    scene->addChild(whole);
    scene->addChild(right);
    drawFrame();
    EXPECT_EQ(pixel(40, 60).g, 255);  // the twin's own left half
    EXPECT_EQ(pixel(90, 60).b, 255);
    EXPECT_EQ(pixel(150, 150).b, 255);
    // The part covers x from 130 to 170, and these two samples lie just inside its edges. Had the
    // cut not been doubled, it would have taken columns 20 to 40 of the twin, which are green.
    EXPECT_EQ(pixel(131, 150).b, 255);
    EXPECT_EQ(pixel(169, 150).b, 255);
}

TEST_F(PictureSetTest, PictureWithoutATwinFallsBackToTheBaseOneQuietly) {
    writePicture("solo.png", 40, 20, kRed, kBlue);
    useLargeWindow();
    Ref<Sprite> s = Sprite::create("solo.png");
    EXPECT_FALSE(s->texture()->isPlaceholder());
    EXPECT_EQ(s->texture()->scale(), 1);
    // The same size in points as with a twin, so a missing twin does not move anything on screen.
    EXPECT_EQ(s->contentSize(), (Size{80, 40}));
    EXPECT_EQ(logLinesWith("solo.png"), 0);
}

TEST_F(PictureSetTest, ChangingTheSetForgetsThePicturesOfTheOther) {
    writePicture("pic.png", 40, 20, kRed, kBlue);
    writePicture("x2/pic.png", 80, 40, kGreen, kBlue);
    EXPECT_EQ(TextureCache::shared().get("pic.png")->scale(), 1);
    useLargeWindow();
    // The same name must now give another file. A cache that kept the earlier texture would still
    // answer with scale 1.
    EXPECT_EQ(TextureCache::shared().get("pic.png")->scale(), 2);
    PictureSet::setLargest(1);
    EXPECT_EQ(TextureCache::shared().get("pic.png")->scale(), 1);
}

TEST_F(PictureSetTest, LargeFontLaysTextOutExactlyAsItsBaseTwin) {
    writePicture("fonts/page.png", 32, 16, kRed, kBlue);
    writePicture("x2/fonts/page.png", 64, 32, kGreen, kBlue);
    writeText("fonts/f.fnt", kBaseFont);
    writeText("x2/fonts/f.fnt", kLargeFont);
    useLargeWindow();
    // Collects the label's size and every letter's box under the current set. "AB" has a kerning
    // pair and "BA" has none, so both ways of spacing are compared.
    auto layout = [] {
        Ref<LabelBMFont> label = LabelBMFont::create("AB\nBA", "fonts/f.fnt");
        std::vector<Rect> places{{{0, 0}, label->contentSize()}};
        for (std::size_t i = 0; i < label->letterCount(); ++i)
            places.push_back(label->letter(i)->boundingBox());
        return std::make_pair(places, label->letter(0)->texture()->scale());
    };
    PictureSet::setLargest(1);
    auto [base, baseScale] = layout();
    PictureSet::setLargest(2);
    auto [large, largeScale] = layout();
    EXPECT_EQ(baseScale, 1);
    EXPECT_EQ(largeScale, 2);
    EXPECT_EQ(base, large);
    // The large set is still current here and its file says 24, so the font reports its measures
    // in base-set pixels.
    EXPECT_EQ(BMFont::get("fonts/f.fnt")->lineHeight(), 12);
}

TEST_F(PictureSetTest, LargeFontWithoutItsPagesFallsBackToTheBaseFont) {
    writePicture("fonts/page.png", 32, 16, kRed, kBlue);
    writeText("fonts/f.fnt", kBaseFont);
    writeText("x2/fonts/f.fnt", kLargeFont);
    useLargeWindow();
    Ref<LabelBMFont> label = LabelBMFont::create("AB", "fonts/f.fnt");
    // Font file and page must come from the same set. The large font places B at 16,0 with 12 x 20
    // pixels, which would run past the bottom of the base page, 16 high.
    EXPECT_EQ(label->letter(0)->texture()->scale(), 1);
    EXPECT_EQ(label->letter(1)->textureRect(), (Rect{{8, 0}, {6, 10}}));
    EXPECT_EQ(logLinesWith("lacks a page"), 1);
}

}  // namespace
