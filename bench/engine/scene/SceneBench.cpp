#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/action/Actions.h"
#include "engine/base/FileUtils.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// A picture to draw, written once into a temporary folder.
std::string benchPicture() {
    static std::string folder = [] {
        auto dir = std::filesystem::temp_directory_path() / "tenkoro_bench";
        std::filesystem::create_directories(dir / "Images");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 160, 90, 255));
        IMG_SavePNG(s, (dir / "Images/tile.png").c_str());
        SDL_FreeSurface(s);
        FileUtils::addSearchPath(dir.string());
        return dir.string();
    }();
    return "Images/tile.png";
}

// 500 sprites and labels, as busy as a game screen gets: every one moving, one in five fading,
// one in fifty turned; one in ten is a Japanese label.
Ref<Scene> busyScene() {
    Director::shared().setWinSize({640, 1136});
    Director::shared().setContentScaleFactor(1);
    Ref<Scene> scene = Scene::create();
    std::string picture = benchPicture();
    for (int i = 0; i < 500; ++i) {
        Ref<Node> s;
        if (i % 10 == 0) {
            s = Label::create("言霊 " + std::to_string(i), "Helvetica-Bold", 20);
        } else {
            s = Sprite::create(picture);
        }
        s->setPosition(static_cast<float>(i % 20) * 32, static_cast<float>(i / 20) * 45);
        if (i % 50 == 0)
            s->setRotation(15);
        s->runAction(MoveBy::create(1000, {30, 30}));
        if (i % 5 == 0)
            s->runAction(FadeTo::create(1000, 0));
        scene->addChild(s);
    }
    return scene;
}

void BM_FrameUpdate(benchmark::State& state) {
    Director::shared().runWithScene(busyScene());
    Renderer closed;  // walks the tree and computes every transform, draws nothing
    for (auto _ : state) {
        Scheduler::shared().update(1.0f / 60);
        Director::shared().runningScene()->visit(closed, AffineTransform::identity());
    }
    Director::shared().end();
}
BENCHMARK(BM_FrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_RenderOffscreenFrame(benchmark::State& state) {
    Renderer renderer;
    renderer.openOffscreen({640, 1136});
    Director::shared().setRenderer(&renderer);
    Director::shared().runWithScene(busyScene());
    for (auto _ : state) {
        Director::shared().drawScene();
    }
    Director::shared().end();
    Director::shared().setRenderer(nullptr);
}
BENCHMARK(BM_RenderOffscreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace
