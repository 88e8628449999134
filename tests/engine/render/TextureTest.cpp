#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/OffscreenFixture.h"

using namespace engine;

namespace {

class TextureTest : public OffscreenFixture {
protected:
    // A 40 x 30 picture of changing colours; with a hole, its top-left pixel is transparent.
    std::string picture(const std::string& name, bool hole) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 30, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < s->h; ++y) {
            auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
            for (int x = 0; x < s->w; ++x) {
                Uint8* p = row + x * 4;
                p[0] = static_cast<Uint8>(x * 6);
                p[1] = static_cast<Uint8>(y * 8);
                p[2] = static_cast<Uint8>(255 - x * 3);
                p[3] = hole && x == 0 && y == 0 ? 0 : 255;
            }
        }
        IMG_SavePNG(s, (folder / name).c_str());
        SDL_FreeSurface(s);
        return name;
    }

    std::vector<Uint32> frame() {
        std::vector<Uint32> pixels;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                Color4B p = renderer().pixelAt(x, y);
                pixels.push_back(static_cast<Uint32>(p.r) << 24 | p.g << 16 | p.b << 8 | p.a);
            }
        }
        return pixels;
    }
};

// An opaque picture is copied, not blended: on every way a sprite is drawn it must give exactly
// the pixels blending it would. The same picture with one transparent pixel is always blended;
// only the few frame pixels that hole reaches may differ.
TEST_F(TextureTest, OpaquePicturesDrawExactlyWhatBlendingGives) {
    constexpr int kHoleFootprint = 9;
    std::string solid = picture("solid.png", false), holed = picture("holed.png", true);
    struct Case {
        const char* name;
        float scale;
        Color3B tint;
        int opacity;
        float rotation;
    };
    const Case cases[] = {
        {"plain", 1, {255, 255, 255}, 255, 0},
        {"scaled", 1.7f, {255, 255, 255}, 255, 0},
        {"tinted", 1, {128, 200, 255}, 255, 0},
        {"fading", 1, {255, 255, 255}, 128, 0},
        {"flipped", -1, {255, 255, 255}, 255, 0},
        {"turned", 1, {255, 255, 255}, 255, 30},
        {"quarter-turned", 1.5f, {255, 255, 255}, 255, 90},
    };
    Ref<Sprite> under = Sprite::create(picture("under.png", true));
    under->setScale(4);
    under->setPosition(100, 100);
    scene->addChild(under);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Uint32> drawn[2];
        for (int i = 0; i < 2; ++i) {
            Ref<Sprite> s = Sprite::create(i == 0 ? solid : holed);
            s->setPosition(100.3f, 90.6f);
            s->setScaleX(c.scale);
            s->setScaleY(c.scale < 0 ? 1 : c.scale);
            s->setColor(c.tint);
            s->setOpacity(c.opacity);
            s->setRotation(c.rotation);
            scene->addChild(s);
            drawFrame();
            drawn[i] = frame();
            s->removeFromParent();
        }
        int differing = 0;
        for (std::size_t i = 0; i < drawn[0].size(); ++i)
            differing += drawn[0][i] != drawn[1][i] ? 1 : 0;
        EXPECT_LE(differing, kHoleFootprint);
    }
    // Known once drawn: both are stored with an alpha channel, so their pixels tell.
    EXPECT_TRUE(TextureCache::shared().get(solid)->isOpaque());
    EXPECT_FALSE(TextureCache::shared().get(holed)->isOpaque());
}

// A coloured layer on whole pixels is filled as a rectangle; the same box drawn as triangles (a
// fifth corner on its edge keeps it a polygon) must cover the same pixels with the same colour:
// exactly when opaque, within one level of rounding when blended.
TEST_F(TextureTest, ColouredBoxesFillExactlyWhatTrianglesGive) {
    Ref<Sprite> under = Sprite::create(picture("under.png", true));
    under->setScale(4);
    under->setPosition(100, 100);
    scene->addChild(under);
    for (Color4B colour : {Color4B{30, 160, 220, 255}, Color4B{200, 40, 90, 128}}) {
        SCOPED_TRACE(static_cast<int>(colour.a));
        std::vector<Uint32> drawn[2];
        Ref<LayerColor> box = LayerColor::create(colour, 90, 70);
        box->setPosition(40, 50);
        scene->addChild(box);
        drawFrame();
        drawn[0] = frame();
        box->removeFromParent();
        Ref<DrawNode> polygon = DrawNode::create();
        polygon->drawPolygon({{40, 50}, {130, 50}, {130, 120}, {40, 120}, {40, 85}}, colour, 0,
                             colour);
        scene->addChild(polygon);
        drawFrame();
        drawn[1] = frame();
        polygon->removeFromParent();
        int tolerance = colour.a == 255 ? 0 : 1;
        int differing = 0;
        for (std::size_t i = 0; i < drawn[0].size(); ++i) {
            for (int shift : {24, 16, 8}) {
                int a = static_cast<int>(drawn[0][i] >> shift & 0xff);
                int b = static_cast<int>(drawn[1][i] >> shift & 0xff);
                differing += std::abs(a - b) > tolerance ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(TextureTest, PicturesHoldNoPixelsOfTheirOwnAndAnotherRendererReadsThemAgain) {
    Ref<Sprite> s = Sprite::create(picture("solid.png", false));
    s->setPosition(100, 100);
    scene->addChild(s);
    Ref<Label> text = Label::create("言霊", "Helvetica-Bold", 20);
    scene->addChild(text);
    EXPECT_EQ(s->texture()->surface(), nullptr);  // decoded only when drawn, into the copy
    drawFrame();
    EXPECT_EQ(s->texture()->surface(), nullptr);
    EXPECT_NE(text->texture()->surface(), nullptr);  // text has no file to be read again from

    Renderer other;
    ASSERT_TRUE(other.openOffscreen({kSide, kSide}));
    Director::shared().setRenderer(&other);
    drawFrame();
    Color4B drawn = other.pixelAt(100 + 19, 100);  // the picture's column 39, its middle row
    Director::shared().setRenderer(&renderer());
    EXPECT_NEAR(drawn.r, 39 * 6, 1);
    EXPECT_NEAR(drawn.b, 255 - 39 * 3, 1);
    EXPECT_EQ(s->texture()->surface(), nullptr);
}

TEST_F(TextureTest, TheCacheLetsGoOfWhatNothingHolds) {
    std::string held = picture("held.png", false), loose = picture("loose.png", false);
    Ref<Sprite> s = Sprite::create(held);
    TextureCache::shared().get(loose);
    TextureCache::shared().get("missing.png");
    TextureCache::shared().removeUnused();
    EXPECT_TRUE(TextureCache::shared().isCached(held));
    EXPECT_FALSE(TextureCache::shared().isCached(loose));
    EXPECT_FALSE(TextureCache::shared().isCached("missing.png"));
    EXPECT_EQ(Sprite::create(held)->texture(), s->texture());
}

}  // namespace
