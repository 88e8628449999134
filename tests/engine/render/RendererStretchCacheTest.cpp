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
    // The pixels held for a square part of this side.
    static std::size_t kept(int side) { return RendererStretchCache::capacityFor(side, side); }
    SDL_Surface* frame = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
    RendererStretchCache cache;
};

TEST_F(RendererStretchCacheTest, KeepsWhatTheLastFrameDrewAndLetsGoOfTheRest) {
    const RendererStretchCache::Scaled* a = scaled(40, 40);
    ASSERT_TRUE(a && a->pixels);
    scaled(30, 30);
    EXPECT_EQ(cache.bytes(), (kept(40) + kept(30)) * 4);
    cache.endFrame();
    // The next frame draws only the first size again: the same pixels, not scaled anew.
    EXPECT_EQ(scaled(40, 40), a);
    cache.endFrame();
    EXPECT_EQ(cache.bytes(), kept(40) * 4) << "the size no longer drawn is let go";
    cache.endFrame();
    EXPECT_EQ(cache.bytes(), 0u);
}

// A breathing student is scaled anew a pixel larger: the blocks let go of earlier in the frame
// are taken again, each by one part only.
TEST_F(RendererStretchCacheTest, BlocksLetGoOfAreTakenAgainEachByOnePart) {
    const RendererStretchCache::Part left{0, 0, 48, 64}, right{16, 0, 48, 64};
    void* blocks[2] = {cache.get(1, picture, left, 40, 40)->pixels->pixels,
                       cache.get(1, picture, right, 40, 40)->pixels->pixels};
    cache.endFrame();
    cache.letGoOfUndrawn();  // the next frame draws neither at that size
    const RendererStretchCache::Scaled* a = cache.get(1, picture, left, 41, 41);
    const RendererStretchCache::Scaled* b = cache.get(1, picture, right, 41, 41);
    ASSERT_TRUE(a && a->pixels && b && b->pixels);
    EXPECT_NE(a->pixels->pixels, b->pixels->pixels);
    EXPECT_TRUE(a->pixels->pixels == blocks[0] || a->pixels->pixels == blocks[1]);
    EXPECT_TRUE(b->pixels->pixels == blocks[0] || b->pixels->pixels == blocks[1]);
    // The middle of the left part is red, of the right part blue.
    EXPECT_EQ(static_cast<uint32_t*>(a->pixels->pixels)[20 * 41 + 20], 0xffff0000u);
    EXPECT_EQ(static_cast<uint32_t*>(b->pixels->pixels)[20 * 41 + 20], 0xff0000ffu);
    EXPECT_EQ(cache.bytes(), 2 * kept(40) * 4) << "the blocks as they were made";
}

TEST_F(RendererStretchCacheTest, APartPastTheBudgetServesItsOwnDrawOnly) {
    scaled(300, 300);  // 360 000 bytes of the 512 kB
    const RendererStretchCache::Scaled* big = scaled(220, 220);
    ASSERT_TRUE(big && big->pixels);
    EXPECT_EQ(big->pixels->w, 220);
    EXPECT_EQ(cache.bytes(), kept(300) * 4) << "not kept";
    EXPECT_EQ(static_cast<uint32_t*>(big->pixels->pixels)[0], 0xffff0000u);
}

}  // namespace
