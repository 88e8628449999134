/*
 * Writes small pictures to the fixture's folder, loads them as sprites and reads back the pixels
 * of drawn frames. The tests cover sharing of textures, texture rectangles, tint, rotation and
 * opacity, and the placeholder that stands in for a picture that is missing, broken or too large.
 * Log lines are counted as well, since a failed picture should be reported once. The last test
 * works without the fixture and handles two renderers itself.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/OffscreenFixture.h"

using namespace engine;

namespace {

class SpriteTest : public OffscreenFixture {
protected:
    // A 40 x 20 picture: left half red, right half blue.
    std::string halves() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 20, 20}, right{20, 0, 20, 20};
        SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        IMG_SavePNG(s, (folder / "halves.png").c_str());
        SDL_FreeSurface(s);
        // The file is saved under the fixture's folder, but the bare name is returned, as sprites
        // are created from paths relative to it.
        return "halves.png";
    }
};

TEST_F(SpriteTest, OneTexturePerPathAndContentSizeFollowsTheScaleFactor) {
    std::string path = halves();
    auto a = Sprite::create(path);
    auto b = Sprite::create(path);
    EXPECT_EQ(a->texture(), b->texture());
    EXPECT_EQ(a->contentSize(), (Size{40, 20}));
    Director::shared().setContentScaleFactor(2);
    // Two pixels now make one point, so 40 x 20 pixels become 20 x 10.
    EXPECT_EQ(Sprite::create(path)->contentSize(), (Size{20, 10}));
}

TEST_F(SpriteTest, TextureRectShowsPartOfThePictureAndTintMultiplies) {
    auto s = Sprite::create(halves(), {{20, 0}, {20, 20}});
    EXPECT_EQ(s->contentSize(), (Size{20, 20}));
    s->setPosition(100, 100);
    // Tinting multiplies each channel over 255. The blue half stays at 255 with no red, while the
    // red half shown later becomes 255 * 128 / 255 = 128.
    s->setColor({128, 255, 255});
    scene->addChild(s);
    drawFrame();
    Color4B p = pixel(100, 100);
    EXPECT_EQ(p.r, 0);
    EXPECT_EQ(p.b, 255);
    s->setTextureRect({{0, 0}, {20, 20}});
    drawFrame();
    EXPECT_NEAR(pixel(100, 100).r, 128, 2);
}

TEST_F(SpriteTest, ChangingThePictureShowsAllOfTheNewOne) {
    auto s = Sprite::create(halves(), {{20, 0}, {20, 20}});
    SDL_Surface* green = SDL_CreateRGBSurfaceWithFormat(0, 30, 50, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(green, nullptr, SDL_MapRGBA(green->format, 0, 255, 0, 255));
    IMG_SavePNG(green, (folder / "green.png").c_str());
    SDL_FreeSurface(green);
    s->setTexture("green.png");
    EXPECT_EQ(s->texture()->path(), "green.png");
    EXPECT_EQ(s->textureRect(), (Rect{{0, 0}, {30, 50}}));
    EXPECT_EQ(s->contentSize(), (Size{30, 50}));
    s->setPosition(100, 100);
    scene->addChild(s);
    drawFrame();
    // The new picture is 50 high and centred on 100, so it covers 75 to 125. Keeping the old
    // height of 20 would end it at 110 and fail here.
    EXPECT_EQ(pixel(100, 120).g, 255);
    EXPECT_EQ(pixel(100, 130).g, 0);
}

TEST_F(SpriteTest, RotationTurnsThePictureClockwise) {
    auto s = Sprite::create(halves());
    s->setPosition(100, 100);
    scene->addChild(s);
    // Turned clockwise, the red left half rises above the blue right half.
    for (float degrees : {90.0f, 60.0f, -270.0f}) {
        // Rotation is absolute, so the angles don't add up. At 60 degrees the point 10 above the
        // centre falls about 8.7 into the red half and 5 off the picture's middle line, still
        // inside it; -270 is the same turn as 90.
        s->setRotation(degrees);
        drawFrame();
        EXPECT_EQ(pixel(100, 110).r, 255) << degrees;
        EXPECT_EQ(pixel(100, 90).b, 255) << degrees;
    }
}

TEST_F(SpriteTest, OpacityFadesTheDrawnPicture) {
    auto s = Sprite::create(halves());
    s->setPosition(100, 100);
    s->setOpacity(0);
    scene->addChild(s);
    drawFrame();
    // This point is 5 left of the centre, in the red half, so any trace of the picture would show
    // up as red.
    EXPECT_EQ(pixel(95, 100).r, 0);
}

TEST_F(SpriteTest, AMissingPictureDrawsAPlaceholderAndLogsItsPathOnce) {
    auto a = Sprite::create("Images/nowhere.png");
    auto b = Sprite::create("Images/nowhere.png");
    a->setPosition(100, 100);
    scene->addChild(a);
    drawFrame();
    Color4B p = pixel(100 - 47, 100);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.g, 0);
    EXPECT_EQ(p.b, 255);
    EXPECT_TRUE(a->texture()->isPlaceholder());
    // Two sprites ask for the same missing path, but the failure is logged a single time.
    EXPECT_EQ(logLinesWith("Images/nowhere.png"), 1);
}

TEST_F(SpriteTest, AnUnreadablePictureIsAPlaceholderToo) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // sprite loads them.
    std::ofstream(folder / "broken.png") << "not a picture";
    auto s = Sprite::create("broken.png");
    EXPECT_TRUE(s->texture()->isPlaceholder());
    EXPECT_EQ(logLinesWith("broken.png"), 1);
}

// A picture larger than the bound on either side is refused with one line, before its pixels
// are decoded (the header-only file declares 100000 x 100000 and would take 40 GB).
TEST_F(SpriteTest, APictureLargerThanTheBoundIsAPlaceholder) {
    struct Case {
        int width, height;
        bool refused;
    };
    // The bound of 8192 is itself allowed and one more is refused, on either side. Keeping the
    // other side at 1 shows that each side is checked alone and keeps the surfaces small.
    for (Case c : {Case{8192, 1, false}, Case{8193, 1, true}, Case{1, 8193, true}}) {
        std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_RGBA32);
        IMG_SavePNG(s, (folder / name).c_str());
        SDL_FreeSurface(s);
        EXPECT_EQ(Sprite::create(name)->texture()->isPlaceholder(), c.refused) << name;
        EXPECT_EQ(logLinesWith("too large: " + name), c.refused ? 1 : 0) << name;
    }
    const unsigned char header[] = {0x89, 'P',  'N', 'G', '\r', '\n', 0x1a, '\n', 0,    0,    0,
                                    13,   'I',  'H', 'D', 'R',  0,    1,    0x86, 0xa0, 0,    1,
                                    0x86, 0xa0, 8,   6,   0,    0,    0,    0x5c, 0x72, 0xa8, 0x66};
    // Binary mode keeps the newline bytes in the header from being translated on platforms that do
    // so.
    std::ofstream(folder / "huge.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(header), sizeof header);
    EXPECT_TRUE(Sprite::create("huge.png")->texture()->isPlaceholder());
    std::vector<std::string> lines = engine::Log::takeRecent();
    // Expecting one line relies on logLinesWith having already taken the loop's lines out of the
    // log. The assertion also guards the access to lines[0].
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("huge.png is 100000 x 100000"), std::string::npos) << lines[0];
}

// A texture drawn by a renderer that is gone must be safe to draw again and to free.
TEST(TextureLifetime, OutlivesTheRendererThatDrewIt) {
    Ref<Texture> t = Texture::placeholder("x.png");
    auto first = std::make_unique<Renderer>();
    ASSERT_TRUE(first->openOffscreen({32, 32}));
    first->drawTexture(*t, {{0, 0}, {96, 96}}, {32, 32}, AffineTransform::identity(),
                       {255, 255, 255, 255});
    // SDL frees a renderer's textures along with it, so nothing made for the first renderer may be
    // used in the draw below.
    first.reset();
    Renderer second;
    ASSERT_TRUE(second.openOffscreen({32, 32}));
    second.drawTexture(*t, {{0, 0}, {96, 96}}, {32, 32}, AffineTransform::identity(),
                       {255, 255, 255, 255});
    // The texture is released while the second renderer still exists, the reverse of the order
    // tried with the first.
    t.reset();
}

}  // namespace
