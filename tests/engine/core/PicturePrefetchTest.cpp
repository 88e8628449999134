#include "engine/core/PicturePrefetch.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "tests/engine/OffscreenFixture.h"

using namespace engine;

namespace {

class PicturePrefetchTest : public OffscreenFixture {
protected:
    // A 20 x 20 picture of one colour.
    std::string picture(const std::string& name, Uint8 red) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 40, 200, 255));
        IMG_SavePNG(s, (folder / name).c_str());
        SDL_FreeSurface(s);
        return name;
    }

    Ref<Sprite> place(const std::string& name, float x, float y) {
        Ref<Sprite> s = Sprite::create(name);
        s->setPosition(x, y);
        scene->addChild(s);
        return s;
    }

    // With their files gone, only pictures already decoded for the renderer still draw.
    void removeFiles() {
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            std::filesystem::remove(entry.path());
    }
};

// The pictures of what the frame shows are decoded before it is drawn, many of them side by
// side; a hidden sprite's and a clear one's are not decoded until they are drawn.
TEST_F(PicturePrefetchTest, DecodesWhatTheFrameShowsAndNothingHidden) {
    std::vector<Ref<Sprite>> shown;
    for (int i = 0; i < 9; ++i)
        shown.push_back(place(picture("p" + std::to_string(i) + ".png", 20 * i), 15 + 20 * i, 30));
    Ref<Node> folded = Node::create();
    folded->setVisible(false);
    scene->addChild(folded);
    Ref<Sprite> hidden = Sprite::create(picture("hidden.png", 10));
    hidden->setPosition(50, 150);
    folded->addChild(hidden);
    Ref<Sprite> clear = place(picture("clear.png", 10), 150, 150);
    clear->setOpacity(0);

    PicturePrefetch prefetch;
    prefetch.beforeDraw(renderer(), {scene.get()});
    removeFiles();
    drawFrame();
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(shown[i]->texture()->isPlaceholder()) << i;
        EXPECT_EQ(pixel(15 + 20 * i, 30).r, 20 * i) << i;
    }
    EXPECT_EQ(logLinesWith("unreadable"), 0);
    folded->setVisible(true);
    clear->setOpacity(255);
    drawFrame();
    EXPECT_TRUE(hidden->texture()->isPlaceholder());
    EXPECT_TRUE(clear->texture()->isPlaceholder());
    EXPECT_EQ(logLinesWith("unreadable"), 2);
}

// The tree is walked only when pictures were read through the cache since the last walk.
TEST_F(PicturePrefetchTest, WalksOnlyWhenNewPicturesWereRead) {
    PicturePrefetch prefetch;
    prefetch.beforeDraw(renderer(), {scene.get()});  // up to date with the cache
    std::string quietName = picture("quiet.png", 90);
    // Made without the cache, so its count stays where it was.
    Ref<Sprite> quiet = Sprite::createWithTexture(
        Texture::fromFile(quietName, (folder / quietName).string(), 20, 20, 1));
    quiet->setPosition(50, 50);
    scene->addChild(quiet);
    prefetch.beforeDraw(renderer(), {scene.get()});
    std::filesystem::remove(folder / quietName);
    drawFrame();
    EXPECT_TRUE(quiet->texture()->isPlaceholder());  // it was left to the drawing

    Ref<Sprite> read = place(picture("read.png", 30), 100, 100);
    prefetch.beforeDraw(renderer(), {scene.get()});
    removeFiles();
    drawFrame();
    EXPECT_FALSE(read->texture()->isPlaceholder());
    EXPECT_EQ(pixel(100, 100).r, 30);
}

}  // namespace
