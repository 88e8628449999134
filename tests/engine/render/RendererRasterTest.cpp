#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/render/PngFile.h"
#include "engine/render/Texture.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/OffscreenFixture.h"

using namespace engine;

namespace {

// Its children drawn only inside a world rectangle.
class Clip : public Node {
public:
    Rect area;
    void draw(Renderer& renderer, const AffineTransform&) override { renderer.pushClip(area); }
    void drawAfterChildren(Renderer& renderer, const AffineTransform&) override {
        renderer.popClip();
    }
};

// The offscreen frame draws some things its own faster way; the frame must come out exactly as
// SDL alone draws it. Each case builds a scene over a noisy background and draws it both ways.
class RendererRasterTest : public OffscreenFixture {
protected:
    // A picture of random colours; a quarter of its pixels clear, a quarter opaque, the rest
    // anything between.
    static Ref<Texture> noise(int w, int h, unsigned seed) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        std::mt19937 random(seed);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                Uint32 v = random();
                Uint32 alpha = v % 4 == 0 ? 0 : v % 4 == 1 ? 255 : v >> 24;
                row[x] = (v & 0xffffff) | alpha << 24;
            }
        }
        return Texture::fromSurface(s, "noise");
    }

    // Noise in a diamond, clear all around it, as a character picture is.
    static Ref<Texture> diamond(int side, unsigned seed) {
        Ref<Texture> t = noise(side, side, seed);
        SDL_Surface* s = t->surface();
        for (int y = 0; y < side; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < side; ++x) {
                if (std::abs(2 * x - side) + std::abs(2 * y - side) > side)
                    row[x] = 0x00ffffff;
            }
        }
        return t;
    }

    // Noise in a disc whose middle is opaque, soft at its rim and clear around it, as a
    // character's body is.
    static Ref<Texture> body(int side, unsigned seed) {
        Ref<Texture> t = noise(side, side, seed);
        SDL_Surface* s = t->surface();
        float half = side / 2.0f;
        for (int y = 0; y < side; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < side; ++x) {
                float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
                if (d > 1)
                    row[x] = 0x00ffffff;
                else if (d < 0.8f)
                    row[x] |= 0xff000000u;
            }
        }
        return t;
    }

    // Upright stripes of noise of every kind side by side, each as wide as the one before
    // plus one: clear, opaque, soft (neither), so rows hold runs to copy, to blend and clear
    // gaps to skip, of every width around the shortest kept apart.
    static Ref<Texture> stripes(int w, int h, unsigned seed) {
        Ref<Texture> t = noise(w, h, seed);
        SDL_Surface* s = t->surface();
        std::vector<int> kindOfColumn;
        for (int width = 1; static_cast<int>(kindOfColumn.size()) < w; ++width)
            kindOfColumn.insert(kindOfColumn.end(), width, width % 3);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x) {
                int kind = kindOfColumn[(x + y / 7) % w];
                Uint32 alpha = kind == 0 ? 0 : kind == 1 ? 255 : 1 + (row[x] >> 24) % 254;
                row[x] = (row[x] & 0xffffff) | alpha << 24;
            }
        }
        return t;
    }

    static std::filesystem::path folder() {
        return std::filesystem::temp_directory_path() / ("raster_test_" + std::to_string(getpid()));
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(folder()); }

    // The surface's pixels as a picture read from a PNG file, found opaque as it is decoded.
    static Ref<Texture> readFromFile(SDL_Surface* surface, const std::string& name) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        static int made = 0;
        std::filesystem::create_directories(folder());
        std::string path = (folder() / (name + "_" + std::to_string(++made) + ".png")).string();
        std::string error;
        EXPECT_TRUE(PngFile::write(path, rgba, error)) << error;
        Ref<Texture> t = Texture::fromFile(name, path, surface->w, surface->h, 1);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(surface);
        return t;
    }

    // Random colours, every pixel opaque, as a picture read from a file.
    static Ref<Texture> opaqueNoise(int w, int h, unsigned seed) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        std::mt19937 random(seed);
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < w; ++x)
                row[x] = random() | 0xff000000u;
        }
        return readFromFile(s, "opaque_noise");
    }

    // Random colours in a file with no alpha channel, as a picture read from it.
    static Ref<Texture> withoutAlpha(int w, int h, unsigned seed) {
        std::vector<png_byte> rgb(static_cast<std::size_t>(w) * h * 3);
        std::mt19937 random(seed);
        for (png_byte& b : rgb)
            b = static_cast<png_byte>(random());
        std::filesystem::create_directories(folder());
        std::string path = (folder() / ("rgb_" + std::to_string(seed) + ".png")).string();
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = static_cast<png_uint_32>(w);
        image.height = static_cast<png_uint_32>(h);
        image.format = PNG_FORMAT_RGB;
        EXPECT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr));
        auto size = PngFile::declaredSize(path);
        return Texture::fromFile("rgb", path, w, h, 1, size && size->withoutAlpha);
    }

    // One colour all over, as a picture read from a file.
    static Ref<Texture> plain(int w, int h, Uint32 argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        return readFromFile(s, "plain");
    }

    Sprite* add(Ref<Texture> texture, Vec2 at, Node* parent = nullptr) {
        Ref<Sprite> s = Sprite::createWithTexture(std::move(texture));
        s->setPosition(at);
        (parent ? parent : scene.get())->addChild(s);
        return s.get();
    }

    Node* clip(Rect area) {
        Ref<Clip> c = make<Clip>();
        c->area = area;
        scene->addChild(c);
        return c.get();
    }

    LayerColor* veil(Color4B colour, Rect box) {
        Ref<LayerColor> layer = LayerColor::create(colour, box.size.width, box.size.height);
        layer->setPosition(box.origin);
        scene->addChild(layer);
        return layer.get();
    }

    // Two noisy layers under everything, so the frame's own colours and alpha vary too.
    void background() {
        add(noise(kSide, kSide, 1), {kSide / 2.0f, kSide / 2.0f});
        add(noise(kSide, kSide, 2), {kSide / 2.0f + 0.4f, kSide / 2.0f});
    }

    // The frame drawn by SDL alone and the frame drawn with the faster ways: how many pixels
    // differ.
    // The fast frame is the second of two: the first keeps the parts it scaled for the next,
    // and the pictures drawn from those let go of their own copies. SDL's frame comes last, as
    // it needs every copy again.
    int differingPixels() {
        drawFrame();
        renderer().drawNextInFull();
        drawFrame();
        fastFrame = renderer().lastFrame();
        std::vector<Color4B> fast = renderer().pixels();
        renderer().setFastPaths(false);
        drawFrame();
        std::vector<Color4B> reference = renderer().pixels();
        renderer().setFastPaths(true);
        EXPECT_EQ(reference.size(), static_cast<std::size_t>(kSide * kSide));
        EXPECT_EQ(fast.size(), reference.size());
        int differing = 0;
        for (std::size_t i = 0; i < reference.size() && i < fast.size(); ++i)
            differing += reference[i] == fast[i] ? 0 : 1;
        return differing;
    }
    // What the last frame drawn the faster ways drew.
    Renderer::Counts fastFrame;
};

TEST_F(RendererRasterTest, BlendedColouredBoxesMatchSdl) {
    background();
    veil({0, 0, 0, 102}, {{-20, -30}, {kSide + 40.0f, kSide + 60.0f}});  // the whole frame
    veil({255, 255, 255, 1}, {{10, 10}, {33, 17}});
    veil({200, 40, 90, 128}, {{150, 120}, {80, 90}});  // over the right and top edges
    veil({17, 230, 140, 254}, {{3, 160}, {61, 9}});
    EXPECT_EQ(differingPixels(), 0);
}

TEST_F(RendererRasterTest, PicturesWithTheirOwnAlphaMatchSdl) {
    background();
    add(noise(37, 23, 3), {60, 50});
    add(noise(64, 64, 4), {5, 190});   // over the left and top edges
    add(noise(90, 31, 5), {180, 80});  // over the right edge
    add(noise(1, 1, 6), {100.2f, 100.7f});
    add(noise(120, 100, 7), {100, 100.4f});
    EXPECT_EQ(differingPixels(), 0);
}

TEST_F(RendererRasterTest, PicturesClearAroundTheirMiddleMatchSdl) {
    background();
    add(diamond(61, 3), {60, 60});
    add(diamond(61, 4), {10, 100})->setColor({200, 100, 50});  // over the left edge
    add(diamond(40, 5), {190, 150})->setOpacity(90);           // over the right edge
    Node* inside = clip({{100, 20}, {45, 50}});
    add(diamond(61, 6), {110, 40}, inside);
    EXPECT_EQ(differingPixels(), 0);
}

TEST_F(RendererRasterTest, TintedAndFadingPicturesMatchSdl) {
    background();
    add(noise(37, 23, 3), {60, 50})->setColor({128, 128, 128});
    add(noise(64, 64, 4), {5, 190})->setColor({255, 0, 0});
    Sprite* fading = add(noise(90, 31, 5), {180, 80});
    fading->setOpacity(77);
    Sprite* both = add(noise(120, 100, 7), {100, 100.4f});
    both->setColor({230, 255, 255});
    both->setOpacity(200);
    add(noise(41, 36, 8), {120, 30})->setColor({0, 0, 0});
    EXPECT_EQ(differingPixels(), 0);
}

TEST_F(RendererRasterTest, ScaledPicturesMatchSdl) {
    background();
    // Text from a font sheet of the large set, drawn at half size and less, tinted or not.
    add(noise(62, 59, 3), {40, 40})->setScale(0.5f);
    Sprite* glyph = add(noise(41, 39, 4), {80, 40});
    glyph->setScale(0.8f);
    glyph->setColor({255, 128, 128});
    add(noise(76, 73, 5), {120, 40})->setScale(0.32f);
    add(noise(30, 20, 6), {60, 120})->setScale(2.3f);
    add(noise(50, 50, 7), {195, 195})->setScale(1.5f);  // over the right and top edges
    Sprite* faded = add(noise(37, 23, 8), {150, 110});
    faded->setScale(1.7f);
    faded->setOpacity(140);
    // A plain white picture stretched into a window, whole or over the edge.
    Sprite* window = add(plain(64, 64, 0xffffffff), {100, 80});
    window->setScaleX(2.5f);
    window->setScaleY(0.9f);
    add(plain(64, 64, 0xff2080c0), {-10, 180})->setScale(1.3f);
    // Veils of one colour, one stretched far past the frame, one tinted, one faded.
    add(plain(64, 64, 0x66000000), {100, 100})->setScale(9.5f);
    add(plain(16, 16, 0x80ff8020), {60, 160})->setScale(2.4f);
    Sprite* tintedVeil = add(plain(16, 16, 0xc02080ff), {150, 160});
    tintedVeil->setScale(1.7f);
    tintedVeil->setColor({255, 200, 100});
    Sprite* fadedVeil = add(plain(8, 8, 0xff30c060), {130, 60});
    fadedVeil->setScale(3.3f);
    fadedVeil->setOpacity(100);
    add(noise(64, 64, 9), {170, 15})->setScale(0.7f);
    add(opaqueNoise(40, 30, 10), {30, 150})->setScale(1.6f);
    add(opaqueNoise(40, 30, 11), {-5, 60})->setScale(0.6f);  // over the left edge
    EXPECT_EQ(differingPixels(), 0);
    EXPECT_GT(fastFrame.resting, 0)
        << "the pictures read from files drawn from their scaled copies";
}

TEST_F(RendererRasterTest, PicturesUnderTheOpaqueBodiesOfLaterOnesMatchSdl) {
    background();
    // Rows of bodies, each lower row in front, at their own size and scaled as breathing
    // students are, some over the frame's edges.
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 5; ++column) {
            Sprite* s = add(body(61, 10 * row + column),
                            {-10.0f + 50 * column + 9 * row, 200.0f - 45 * row});
            s->setScale(column % 2 == 0 ? 1 : 1.6f + 0.07f * row);
        }
    }
    // In front: a tinted one (its opaque pixels still paint over), a faded one and a flipped
    // one (they do not), one cut by a clip and a turned one.
    add(body(70, 50), {60, 90})->setColor({255, 90, 40});
    add(body(70, 51), {110, 95})->setOpacity(120);
    add(body(70, 52), {150, 100})->setFlipX(true);
    Node* inside = clip({{20, 20}, {70, 45}});
    add(body(70, 53), {50, 40}, inside)->setScale(1.3f);
    add(body(70, 54), {170, 40})->setRotation(20);
    EXPECT_EQ(differingPixels(), 0);
}

// Pictures read only in their runs: the opaque ones copied, the rest blended, what is clear
// skipped; at their own size and scaled, cut by the frame's edges at any column, tinted, faded
// and clipped.
TEST_F(RendererRasterTest, PicturesOfStripesMatchSdl) {
    background();
    add(stripes(90, 40, 3), {60, 40});
    add(stripes(90, 40, 4), {13, 100});   // over the left edge, cut at an odd column
    add(stripes(77, 41, 5), {190, 150});  // over the right edge
    add(stripes(90, 40, 6), {100, 70})->setScale(1.37f);
    add(stripes(64, 30, 7), {-9, 160})->setScale(1.9f);  // scaled, over the left edge
    add(stripes(90, 40, 8), {120, 120})->setColor({200, 90, 255});
    add(stripes(90, 40, 9), {130, 185})->setOpacity(170);
    Node* inside = clip({{30, 15}, {71, 33}});
    add(stripes(90, 40, 10), {70, 30}, inside);
    EXPECT_EQ(differingPixels(), 0);
    EXPECT_GT(fastFrame.direct, 5);
}

TEST_F(RendererRasterTest, ClippedDrawsMatchSdl) {
    background();
    Node* inside = clip({{30, 40}, {101, 77}});
    add(noise(90, 60, 3), {40, 50}, inside);
    add(noise(90, 60, 4), {120, 110}, inside)->setColor({0, 0, 0});
    add(noise(62, 59, 5), {35, 100}, inside)->setScale(0.5f);
    add(noise(62, 59, 6), {60, 60}, inside)->setScale(1.4f);  // cut by the clip: scaled in part
    add(plain(64, 64, 0xffffffff), {80, 80}, inside)->setScale(0.3f);
    Ref<LayerColor> veiled = LayerColor::create({0, 0, 0, 102}, kSide, kSide);
    inside->addChild(veiled);
    EXPECT_EQ(differingPixels(), 0);
}

// A picture whose file has no alpha channel is known to be opaque before it is decoded: in its
// very first frame it paints over what lies under it, which is then never decoded at all.
TEST_F(RendererRasterTest, WhatAPictureWithoutAlphaPaintsOverIsNeverDecoded) {
    Ref<Texture> under = opaqueNoise(60, 60, 41);
    add(under, {100, 100});
    add(noise(30, 30, 42), {100, 100});
    Ref<Texture> over = withoutAlpha(kSide, kSide, 43);
    EXPECT_TRUE(over->isOpaque());
    add(over, {kSide / 2.0f, kSide / 2.0f});
    drawFrame();
    EXPECT_EQ(renderer().lastFrame().hidden, 2);
    EXPECT_TRUE(under->awaitsDecoding(renderer().id()));
    EXPECT_EQ(differingPixels(), 0);
}

TEST_F(RendererRasterTest, WhatOpaqueDrawsPaintOverIsLeftOutAndTheFrameStaysTheSame) {
    add(opaqueNoise(kSide, kSide, 40), {kSide / 2.0f, kSide / 2.0f});  // drawn in bands
    background();
    add(noise(37, 23, 3), {60, 50})->setColor({128, 128, 128});
    add(noise(20, 20, 4), {150, 150});
    veil({0, 0, 0, 102}, {{0, 0}, {kSide, kSide}});
    add(noise(30, 30, 5), {100, 100})->setRotation(30);
    add(noise(30, 30, 6), {40, 140})->setFlipX(true);
    add(noise(40, 40, 7), {150, 100})->setColor({90, 200, 255});  // drawn in a band, tinted
    add(noise(40, 40, 8), {60, 104});                             // and untinted
    // Opaque pictures side by side and a bar below them paint over all of the frame's top
    // half, and a window over the middle of the bottom half, so of the noisy background only
    // two bands stay in sight.
    for (int i = 0; i < 4; ++i)
        add(opaqueNoise(50, 60, 10 + i), {25.0f + 50 * i, 170});
    add(opaqueNoise(200, 40, 20), {100, 120});
    add(plain(64, 64, 0xffffffff), {100, 50})->setScaleX(200 / 64.0f);  // rows 118 to 182
    // Opaque pictures that paint over nothing whole: one cut by a clip, one half off the frame.
    Node* inside = clip({{0, 0}, {60, 60}});
    add(opaqueNoise(100, 100, 30), {50, 50}, inside);
    add(opaqueNoise(40, 40, 31), {-10, 20});
    Node* nowhere = clip({{20, 20}, {0, 0}});  // an empty clip: SDL's to read
    add(opaqueNoise(60, 60, 32), {100, 100}, nowhere);
    // Two opaque boxes a row apart do not paint over what shows in that row.
    add(noise(20, 20, 33), {175, 15});
    LayerColor* opaqueBox = veil({10, 200, 30, 255}, {{150, 0}, {50, 10}});
    veil({10, 200, 30, 255}, {{150, 11}, {50, 19}});
    EXPECT_EQ(differingPixels(), 0);
    EXPECT_EQ(fastFrame.hidden, 3);  // the tinted, the small and the flipped one

    // A box drawn at full opacity paints over what it covers too.
    opaqueBox->setContentSize({kSide, kSide});
    opaqueBox->setPosition(0, 0);
    EXPECT_EQ(differingPixels(), 0);
    EXPECT_EQ(fastFrame.hidden, fastFrame.draws - 2);  // all but the boxes
}

}  // namespace
