#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/BMFont.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/OffscreenFixture.h"

using namespace engine;

namespace {

// Three characters side by side on a 40 x 20 page, the last one at its right and lower edges,
// so a pixel around a character is its neighbour's or the page's edge; and a dot of one pixel
// inside another's box, which SDL's scaling reads a pixel to the side of.
const char* kFont =
    "common lineHeight=20 base=16 scaleW=40 scaleH=20 pages=1 packed=0\n"
    "page id=0 file=\"page.png\"\n"
    "char id=65 x=0 y=0 width=13 height=17 xoffset=0 yoffset=1 xadvance=14 page=0\n"
    "char id=66 x=13 y=0 width=13 height=17 xoffset=0 yoffset=1 xadvance=14 page=0\n"
    "char id=67 x=26 y=2 width=14 height=18 xoffset=0 yoffset=0 xadvance=15 page=0\n"
    "char id=68 x=20 y=3 width=1 height=1 xoffset=0 yoffset=4 xadvance=2 page=0\n";

// Clears the area under a node's box to its own, as a list does, and draws its children in it.
class Clipped : public Node {
public:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override {
        renderer.pushClip(nodeToWorld.applyToRect({{0, 0}, contentSize()}));
    }
    void drawAfterChildren(Renderer& renderer, const AffineTransform&) override {
        renderer.popClip();
    }
};

class RendererPagePartsTest : public OffscreenFixture {
protected:
    void TearDown() override {
        renderer().setPagesAtEightBits(true);
        renderer().setFastPaths(true);
        BMFont::clearCache();
        OffscreenFixture::TearDown();
    }

    // White wherever it shows, in every level of alpha; clear pixels are black or white in a
    // pattern, as the game's pages are. colour paints one pixel of a character another colour.
    void writePage(const std::string& name, Uint32 shownColour = 0xFFFFFF,
                   Uint32 thirdClear = 0x000000) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 20, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < s->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                Uint32 alpha = (x * 37 + y * 91) % 7 == 0 ? 0 : (x * 53 + y * 29) % 256;
                Uint32 clear = (x / 3 + y) % 2 == 0 ? 0x000000 : 0xFFFFFF;
                row[x] = alpha ? alpha << 24 | 0xFFFFFF : clear;
            }
        }
        reinterpret_cast<Uint32*>(s->pixels)[5] = 0xC0000000 | shownColour;
        reinterpret_cast<Uint32*>(s->pixels)[7] = thirdClear;
        IMG_SavePNG(s, (folder / name).string().c_str());
        SDL_FreeSurface(s);
        std::ofstream(folder / "font.fnt", std::ios::binary) << kFont;
    }

    // Every way the label is drawn: pages held at 8 bits or whole, with the faster ways or SDL's.
    std::vector<std::vector<Color4B>> drawnEachWay() {
        std::vector<std::vector<Color4B>> frames;
        for (bool fast : {true, false}) {
            for (bool eightBits : {true, false}) {
                renderer().setFastPaths(fast);
                renderer().setPagesAtEightBits(eightBits);
                drawFrame();
                drawFrame();
                frames.push_back(renderer().pixels());
            }
        }
        renderer().setFastPaths(true);
        renderer().setPagesAtEightBits(true);
        return frames;
    }

    // The pixels of a frame that are not the clear colour of its first pixel.
    static int shownPixels(const std::vector<Color4B>& frame) {
        int shown = 0;
        for (const Color4B& p : frame)
            shown += p == frame.front() ? 0 : 1;
        return shown;
    }

    Ref<LabelBMFont> label(Node* parent) {
        Ref<LabelBMFont> l = LabelBMFont::create("ABCDABCD", "font.fnt");
        l->setPosition(97.3f, 101.6f);
        parent->addChild(l);
        return l;
    }
};

// Characters of a page held at 8 bits are drawn from pictures of their parts alone; at every
// size, tint and fade, cut by a clip or by the frame's edge, the frame must be exactly what the
// page drawn whole gives, the faster ways as SDL's own. Only a turned text reads the page whole.
TEST_F(RendererPagePartsTest, APageHeldAtEightBitsDrawsWhatThePageWholeDraws) {
    struct Case {
        const char* name;
        float scale;
        Color3B tint;
        int opacity;
        float rotation;
        Vec2 at;
        bool clipped;
    };
    const Case cases[] = {
        {"own size", 1, {255, 255, 255}, 255, 0, {97.3f, 101.6f}, false},
        {"large set on a phone", 0.84f, {255, 255, 255}, 255, 0, {97.3f, 101.6f}, false},
        {"scaled up", 1.68f, {255, 255, 255}, 255, 0, {97.3f, 101.6f}, false},
        {"tinted", 1, {40, 90, 200}, 255, 0, {97.3f, 101.6f}, false},
        {"tinted and scaled", 0.84f, {200, 40, 90}, 255, 0, {97.3f, 101.6f}, false},
        {"fading", 1, {255, 255, 255}, 110, 0, {97.3f, 101.6f}, false},
        {"fading and scaled", 1.3f, {255, 255, 255}, 60, 0, {97.3f, 101.6f}, false},
        {"cut by a clip", 1.2f, {255, 255, 255}, 255, 0, {97.3f, 101.6f}, true},
        {"past the frame's edge", 1.5f, {255, 255, 255}, 255, 0, {190.2f, 4.4f}, false},
        {"turned", 1, {255, 255, 255}, 255, 30, {97.3f, 101.6f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writePage("page.png");
        Ref<Clipped> clip = make<Clipped>();
        clip->setContentSize({kSide, c.clipped ? 104.0f : kSide});
        scene->addChild(clip);
        Ref<LabelBMFont> text = label(clip.get());
        text->setScale(c.scale);
        text->setColor(c.tint);
        text->setOpacity(c.opacity);
        text->setRotation(c.rotation);
        text->setPosition(c.at.x, c.at.y);
        Texture* page = text->letter(0)->texture();
        drawFrame();
        // A picture new to a frame has that frame decode what it shows together: the page it
        // holds at 8 bits stays so.
        writePage("other.png");
        Ref<Sprite> other = Sprite::create("other.png");
        other->setPosition(30, 30);
        clip->addChild(other);
        drawFrame();
        EXPECT_TRUE(page->holdsAlphaAlone());
        EXPECT_EQ(page->hasCopyFor(renderer().id()), c.rotation != 0);
        // A character drawn at one other size only is drawn from its scaled copy: its part
        // lets go of its own.
        if (c.scale != 1 && c.rotation == 0) {
            EXPECT_GT(renderer().lastFrame().resting, 0);
        }
        std::vector<std::vector<Color4B>> frames = drawnEachWay();
        EXPECT_GT(shownPixels(frames[0]), 100);
        for (std::size_t way = 1; way < frames.size(); ++way)
            EXPECT_TRUE(frames[way] == frames[0]) << "way " << way;
        clip->removeFromParent();
        TextureCache::shared().clear();
        BMFont::clearCache();
    }
}

// A page with a colour where it shows, with clear pixels of more than two colours, or one that
// cannot be read, is held whole as any picture: drawn as before, the unreadable one as a
// stand-in (with its log line).
TEST_F(RendererPagePartsTest, APageThatIsNotWhiteIsHeldWholeAsBefore) {
    struct Case {
        const char* name;
        Uint32 shown;
        Uint32 thirdClear;
        bool damaged;
    };
    const Case cases[] = {
        {"a coloured pixel", 0xFFFFFE, 0x000000, false},
        {"a third colour of clear pixels", 0xFFFFFF, 0x102030, false},
        {"damaged", 0xFFFFFF, 0x000000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writePage("page.png", c.shown, c.thirdClear);
        if (c.damaged)
            std::filesystem::resize_file(folder / "page.png", 200);
        Ref<LabelBMFont> text = label(scene.get());
        text->setScale(0.84f);
        Texture* page = text->letter(0)->texture();
        std::vector<std::vector<Color4B>> frames = drawnEachWay();
        EXPECT_FALSE(page->holdsAlphaAlone());
        EXPECT_EQ(page->isPlaceholder(), c.damaged);
        EXPECT_EQ(logLinesWith("picture unreadable"), c.damaged ? 1 : 0);
        for (std::size_t way = 1; way < frames.size(); ++way)
            EXPECT_TRUE(frames[way] == frames[0]) << "way " << way;
        text->removeFromParent();
        TextureCache::shared().clear();
        BMFont::clearCache();
    }
}

}  // namespace
