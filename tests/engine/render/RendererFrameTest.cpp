#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/OffscreenFixture.h"

using namespace engine;

namespace {

// A frame whose draws land on the pixels the last frame's did is left as it is; one where any
// picture's pixels changed is drawn, and comes out as a frame drawn in full.
class RendererFrameTest : public OffscreenFixture {
protected:
    static Ref<Texture> plain(int w, int h, Uint32 argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        return Texture::fromSurface(s, "plain");
    }

    Sprite* add(Ref<Texture> texture, Vec2 at) {
        Ref<Sprite> s = Sprite::createWithTexture(std::move(texture));
        s->setPosition(at);
        scene->addChild(s);
        return s.get();
    }

    // A frame drawn as the window draws it after the last, and whether it was left as it was;
    // it must look as the same frame drawn in full.
    bool drawnLikeInFull() {
        drawFrame();
        bool unchanged = renderer().lastFrame().unchanged;
        std::vector<Color4B> drawn = renderer().pixels();
        renderer().drawNextInFull();
        drawFrame();
        EXPECT_FALSE(renderer().lastFrame().unchanged);
        EXPECT_TRUE(renderer().pixels() == drawn) << "the frame differs from one drawn in full";
        return unchanged;
    }
};

TEST_F(RendererFrameTest, AFrameLandingOnTheSamePixelsIsLeftAsItIs) {
    Ref<LayerColor> veil = LayerColor::create({10, 20, 30, 128}, 50, 50);
    scene->addChild(veil);
    Sprite* breathing = add(plain(40, 60, 0x80ff8000u), {100, 100});
    drawFrame();
    EXPECT_TRUE(drawnLikeInFull());
    // A scale too small to change a whole pixel of where it lands.
    breathing->setScale(1.004f);
    EXPECT_TRUE(drawnLikeInFull());
    breathing->setScale(1.1f);
    EXPECT_FALSE(drawnLikeInFull());
    veil->setOpacity(100);
    EXPECT_FALSE(drawnLikeInFull());
}

TEST_F(RendererFrameTest, APictureWhosePixelsChangedIsDrawn) {
    Ref<Label> label = Label::create("採用", "Helvetica-Bold", 20);
    label->setPosition({100, 40});
    scene->addChild(label);
    Sprite* sprite = add(plain(40, 40, 0xff0000ffu), {100, 120});
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    std::vector<Case> cases{
        {"a label's new text", [&] { label->setString("育成"); }},
        // Most likely at the very address of the one it takes the place of.
        {"a new picture in the old one's place",
         [&] { sprite->setTexture(plain(40, 40, 0xff00ff00u)); }},
        {"a frame read as a screenshot",
         [&] { renderer().saveFrame((folder / "shot.png").string()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        drawFrame();
        drawFrame();
        ASSERT_TRUE(renderer().lastFrame().unchanged);
        c.change();
        EXPECT_FALSE(drawnLikeInFull());
    }
    EXPECT_EQ(pixel(100, 120), (Color4B{0, 255, 0, 255}));
}

}  // namespace
