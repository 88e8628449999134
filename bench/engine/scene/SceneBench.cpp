#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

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

// Long enough that no action ends however many frames a benchmark runs.
constexpr double kForever = 1e9;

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
        s->runAction(MoveBy::create(kForever, {30, 30}));
        if (i % 5 == 0)
            s->runAction(FadeTo::create(kForever, 0));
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

// The actions of a growing scene, one step of every node's running actions a frame: the cost
// per node should stay flat from 125 to 4 000 nodes.
void BM_ActionsScaling(benchmark::State& state) {
    Director::shared().setWinSize({640, 1136});
    Ref<Scene> scene = Scene::create();
    auto nodes = static_cast<int>(state.range(0));
    for (int i = 0; i < nodes; ++i) {
        Ref<Node> n = Node::create();
        n->runAction(MoveBy::create(kForever, {30, 30}));
        if (i % 5 == 0)
            n->runAction(FadeTo::create(kForever, 0));
        scene->addChild(n);
    }
    Director::shared().runWithScene(scene);
    for (auto _ : state)
        Scheduler::shared().update(1.0f / 60);
    state.counters["ns_per_node"] = benchmark::Counter(
        static_cast<double>(nodes),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Director::shared().end();
}
BENCHMARK(BM_ActionsScaling)
    ->Arg(125)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMicrosecond);

double engineFrameMillis = 0;
double throughSdlFrameMillis = 0;

// The frame as the engine draws it; with its faster ways off, every draw goes through SDL's
// own software paths, which leaves the engine's own cost beside the raw peer's.
double drawnFrameMillis(benchmark::State& state, bool fastPaths) {
    Renderer renderer;
    renderer.openOffscreen({640, 1136});
    renderer.setFastPaths(fastPaths);
    Director::shared().setRenderer(&renderer);
    Director::shared().runWithScene(busyScene());
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Director::shared().drawScene();
    }
    double millis =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        static_cast<double>(state.iterations());
    Director::shared().end();
    Director::shared().setRenderer(nullptr);
    return millis;
}

void BM_RenderOffscreenFrame(benchmark::State& state) {
    engineFrameMillis = drawnFrameMillis(state, true);
}
BENCHMARK(BM_RenderOffscreenFrame)->Unit(benchmark::kMillisecond);

void BM_RenderOffscreenFrameThroughSdl(benchmark::State& state) {
    throughSdlFrameMillis = drawnFrameMillis(state, false);
}
BENCHMARK(BM_RenderOffscreenFrameThroughSdl)->Unit(benchmark::kMillisecond);

// One picture of the peer: its own SDL texture and where it goes.
struct RawDraw {
    SDL_Texture* texture;
    SDL_Rect from;
    SDL_FRect to;
    bool turned;
    SDL_Vertex corners[4];
    Uint8 alpha;
};

SDL_Texture* rawTexture(SDL_Renderer* sdl, SDL_Surface* pixels, bool opaque) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, converted);
    SDL_FreeSurface(converted);
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// The same frame drawn by hand with SDL alone into the same kind of offscreen target: the same
// pictures and label pixels at the same places, turned and faded alike, copied where the engine
// copies (an opaque picture at full opacity) and blended elsewhere, turned ones as two triangles
// as the engine draws them. The engine's overhead is the ratio of the two frames.
void BM_RenderOffscreenFrameRawSdl(benchmark::State& state) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    Ref<Scene> scene = busyScene();
    SDL_Surface* tile = IMG_Load(FileUtils::fullPath(benchPicture()).c_str());
    SDL_Texture* tileTexture = rawTexture(sdl, tile, true);
    std::vector<SDL_Texture*> owned{tileTexture};
    std::vector<RawDraw> draws;
    for (const auto& child : scene->children()) {
        SDL_Texture* texture = tileTexture;
        SDL_Rect from{0, 0, tile->w, tile->h};
        if (auto* label = dynamic_cast<Label*>(child.get())) {
            SDL_Surface* text = label->texture()->surface();
            texture = rawTexture(sdl, text, false);
            owned.push_back(texture);
            from = {0, 0, text->w, text->h};
        }
        Size size = child->contentSize();
        AffineTransform world = child->nodeToWorldTransform();
        RawDraw d{
            texture, from, {}, child->rotation() != 0, {}, static_cast<Uint8>(child->opacity())};
        Vec2 low = world.apply({0, 0}), high = world.apply({size.width, size.height});
        d.to = {low.x, 1136 - high.y, high.x - low.x, high.y - low.y};
        // A turned picture is two textured triangles, its top row at the top of the box.
        const Vec2 box[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
        const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
        for (int i = 0; i < 4; ++i) {
            Vec2 w = world.apply(box[i]);
            d.corners[i] = {{w.x, 1136 - w.y}, {255, 255, 255, d.alpha}, {us[i], vs[i]}};
        }
        draws.push_back(d);
    }
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (const RawDraw& d : draws) {
            SDL_SetTextureAlphaMod(d.texture, d.alpha);
            SDL_SetTextureBlendMode(d.texture, d.texture == tileTexture && d.alpha == 255
                                                   ? SDL_BLENDMODE_NONE
                                                   : SDL_BLENDMODE_BLEND);
            if (!d.turned) {
                SDL_Rect to{
                    static_cast<int>(std::lround(d.to.x)), static_cast<int>(std::lround(d.to.y)),
                    static_cast<int>(std::lround(d.to.w)), static_cast<int>(std::lround(d.to.h))};
                SDL_RenderCopy(sdl, d.texture, &d.from, &to);
            } else {
                const int indices[6] = {0, 1, 2, 0, 2, 3};
                SDL_RenderGeometry(sdl, d.texture, d.corners, 4, indices, 6);
            }
        }
        SDL_RenderFlush(sdl);
    }
    double rawMillis =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count() /
        static_cast<double>(state.iterations());
    if (engineFrameMillis > 0)
        state.counters["engine_over_raw"] = engineFrameMillis / rawMillis;
    if (throughSdlFrameMillis > 0)
        state.counters["through_sdl_over_raw"] = throughSdlFrameMillis / rawMillis;
    for (SDL_Texture* t : owned)
        SDL_DestroyTexture(t);
    SDL_FreeSurface(tile);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_RenderOffscreenFrameRawSdl)->Unit(benchmark::kMillisecond);

}  // namespace
