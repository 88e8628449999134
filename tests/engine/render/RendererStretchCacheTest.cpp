#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/RendererStretchCache.h"

using engine::RendererStretchCache;

namespace {

// A software renderer and a 64 x 64 picture of two colours, its left half red.
class RendererStretchCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(frame);
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    64, 64);
        std::vector<uint32_t> pixels(64 * 64);
        for (int i = 0; i < 64 * 64; ++i)
            pixels[i] = i % 64 < 32 ? 0xffff0000u : 0xff0000ffu;
        SDL_UpdateTexture(picture, nullptr, pixels.data(), 64 * 4);
        cache.sizeFor(16, 16);  // the least budget: half a megabyte
    }
    void TearDown() override {
        cache.clear();
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(frame);
    }
    const RendererStretchCache::Scaled* scaled(int w, int h) {
        return cache.get(1, picture, {0, 0, 64, 64}, w, h);
    }
    SDL_Surface* frame = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
    RendererStretchCache cache;
};

TEST_F(RendererStretchCacheTest, KeepsWhatTheLastFrameDrewAndLetsGoOfTheRest) {
    const RendererStretchCache::Scaled* a = scaled(40, 40);
    ASSERT_TRUE(a && a->pixels);
    scaled(30, 30);
    EXPECT_EQ(cache.bytes(), (40u * 40 + 30 * 30) * 4);
    cache.endFrame();
    // The next frame draws only the first size again: the same pixels, not scaled anew.
    EXPECT_EQ(scaled(40, 40), a);
    cache.endFrame();
    EXPECT_EQ(cache.bytes(), 40u * 40 * 4) << "the size no longer drawn is let go";
    cache.endFrame();
    EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(RendererStretchCacheTest, APartPastTheBudgetServesItsOwnDrawOnly) {
    scaled(300, 300);  // 360 000 bytes of the 512 kB
    const RendererStretchCache::Scaled* big = scaled(220, 220);
    ASSERT_TRUE(big && big->pixels);
    EXPECT_EQ(big->pixels->w, 220);
    EXPECT_EQ(cache.bytes(), 300u * 300 * 4) << "not kept";
    EXPECT_EQ(static_cast<uint32_t*>(big->pixels->pixels)[0], 0xffff0000u);
}

}  // namespace
