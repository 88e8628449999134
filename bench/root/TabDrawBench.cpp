// One full draw of each tab of the game as a returning player sees it, into an offscreen frame
// of a small phone (640 x 1136) and of a large one (1080 x 2400): the tab's scene, the tab bar and
// the banner strip; and the hiring floor full (33 breathing students, 15 forms, five staff, the
// speech bubble) beside the empty one.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/hire/FullFloorSave.h"
#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"
#include "src/hire/HireScene.h"
#include "src/root/AppDelegate.h"
#include "src/root/RootScene.h"

namespace {

constexpr uint32_t kStart = 1700000000;
const char* const kTabs[] = {"hire", "recipe", "hunt", "city", "info"};

std::filesystem::path storeFolder() {
    return std::filesystem::temp_directory_path() / ("root_bench_" + std::to_string(getpid()));
}

constexpr engine::Size kSmall{640, 1136};
constexpr engine::Size kLarge{1080, 2400};

// The game launched for a player past the first tutorials, on the given tab, a second in.
void launchOnTab(int tab, engine::Size size, bool fullFloor) {
    engine::Log::setQuiet(true);
    engine::Clock::useVirtual(kStart);
    engine::AudioEngine::shared().useSilent();
    engine::Director::shared().setWinSize(size);
    engine::FileUtils::setSearchPaths({TENKORO_ASSETS_DIR, GAME_CONTENT_DIR});
    std::filesystem::remove_all(storeFolder());
    engine::SettingsStore& store = engine::SettingsStore::shared();
    store.open((storeFolder() / "settings.sqlite").string());
    for (const char* key : {"SAVED_KEY_TUTORIAL0", "SAVED_KEY_TUTORIAL12", "SAVED_KEY_TUTORIAL14"})
        store.setInt(key, 1);
    if (fullFloor)
        saveFullFloor(kStart);
    engine::Director::shared().startAnimation();
    AppDelegate app;
    app.applicationDidFinishLaunching();
    auto* root = dynamic_cast<RootScene*>(
        engine::Director::shared().runningScene()->children().back().get());
    root->changeSceneFromChild(tab);
    for (int i = 0; i < 60; ++i) {
        engine::Clock::advance(1.0 / 60);
        engine::Director::shared().mainLoop(1.0 / 60);
    }
}

// The tab drawn as the frame draws it; with its faster ways off, every draw goes through SDL's
// own software paths (the frame the faster ways must match, and what a draw cost before them).
// Each frame is drawn in full, as one that changed, unless the frames are to be left as they
// are where their draws are the last frame's.
void drawTab(benchmark::State& state, bool fastPaths, engine::Size size = kSmall,
             bool fullFloor = false, bool inFull = true) {
    int tab = static_cast<int>(state.range(0));
    state.SetLabel(kTabs[tab]);
    engine::Renderer renderer;
    renderer.openOffscreen(size);
    engine::Director::shared().setRenderer(&renderer);
    launchOnTab(tab, size, fullFloor);
    renderer.setFastPaths(fastPaths);
    engine::Director& director = engine::Director::shared();
    // A full floor breathes: every draw follows a frame of the game, as in a window.
    director.setDrawEveryFrame(false);
    int frames = 0, unchanged = 0, inPart = 0;
    for (auto _ : state) {
        if (fullFloor)
            director.mainLoop(1.0 / 60);
        if (inFull)
            renderer.drawNextInFull();
        director.drawScene();
        ++frames;
        unchanged += renderer.lastFrame().unchanged ? 1 : 0;
        inPart += renderer.lastFrame().inPart ? 1 : 0;
    }
    director.setDrawEveryFrame(true);
    if (fastPaths) {
        // The shares of frames left as the frame before them, their draws the same, and of
        // those drawn again only where their draws differ.
        state.counters["unchanged"] = frames > 0 ? static_cast<double>(unchanged) / frames : 0;
        state.counters["in_part"] = frames > 0 ? static_cast<double>(inPart) / frames : 0;
        state.counters["draws"] = renderer.lastFrame().draws;
        state.counters["left_out"] = renderer.lastFrame().hidden;
        state.counters["direct"] = renderer.lastFrame().direct;
    }
    engine::Runtime::reset();
    engine::Director::shared().setRenderer(nullptr);
    engine::SettingsStore::shared().close();
    std::filesystem::remove_all(storeFolder());
}

void BM_TabFullDraw(benchmark::State& state) {
    drawTab(state, true);
}
BENCHMARK(BM_TabFullDraw)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_TabFullDrawThroughSdl(benchmark::State& state) {
    drawTab(state, false);
}
BENCHMARK(BM_TabFullDrawThroughSdl)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// The raw-SDL peer of a tab's frame: the pictures, texts and colour boxes the tree shows, drawn
// by hand with plain SDL calls into the same kind of offscreen target, at the same places,
// tinted and faded alike, copied where the engine copies (an opaque picture at full opacity) and
// blended elsewhere. It leaves out clips and drawn shapes, which the tabs hardly have.
struct RawDraw {
    SDL_Texture* texture;  // none for a box of colour
    SDL_Rect from;
    SDL_Rect to;
    engine::Color4B tint;
};

class RawPeer {
public:
    RawPeer(engine::Size size, engine::Renderer& engineRenderer) : engine_(engineRenderer) {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.width),
                                                 static_cast<int>(size.height), 32,
                                                 SDL_PIXELFORMAT_ARGB8888);
        sdl_ = SDL_CreateSoftwareRenderer(target_);
        SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    }
    ~RawPeer() {
        SDL_DestroyRenderer(sdl_);
        SDL_FreeSurface(target_);
    }
    void collect(engine::Node* node, const engine::AffineTransform& parent) {
        if (!node || !node->isVisible())
            return;
        engine::AffineTransform world = parent * node->nodeToParentTransform();
        const auto& kids = node->children();
        std::size_t i = 0;
        for (; i < kids.size() && kids[i]->zOrder() < 0; ++i)
            collect(kids[i].get(), world);
        add(node, world);
        for (; i < kids.size(); ++i)
            collect(kids[i].get(), world);
    }
    void draw() {
        SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
        SDL_RenderClear(sdl_);
        for (const RawDraw& d : draws_) {
            if (!d.texture) {
                SDL_SetRenderDrawColor(sdl_, d.tint.r, d.tint.g, d.tint.b, d.tint.a);
                SDL_RenderFillRect(sdl_, &d.to);
                continue;
            }
            SDL_SetTextureColorMod(d.texture, d.tint.r, d.tint.g, d.tint.b);
            SDL_SetTextureAlphaMod(d.texture, d.tint.a);
            SDL_RenderCopy(sdl_, d.texture, &d.from, &d.to);
        }
    }

private:
    void add(engine::Node* node, const engine::AffineTransform& world) {
        engine::Size size = node->contentSize();
        engine::Vec2 low = world.apply({0, 0}), high = world.apply({size.width, size.height});
        int frameHeight = target_->h;
        SDL_Rect to{static_cast<int>(std::lround(std::min(low.x, high.x))),
                    static_cast<int>(std::lround(frameHeight - std::max(low.y, high.y))),
                    static_cast<int>(std::lround(std::abs(high.x - low.x))),
                    static_cast<int>(std::lround(std::abs(high.y - low.y)))};
        engine::Color3B c = node->color();
        engine::Color4B tint{c.r, c.g, c.b, static_cast<uint8_t>(node->opacity())};
        if (tint.a == 0 || to.w == 0 || to.h == 0)
            return;
        if (dynamic_cast<engine::LayerColor*>(node)) {
            draws_.push_back({nullptr, {}, to, tint});
            return;
        }
        engine::Texture* picture = nullptr;
        SDL_Rect from{};
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node); sprite && sprite->texture()) {
            picture = sprite->texture();
            const engine::Rect& r = sprite->textureRect();
            int scale = picture->scale();
            from = {static_cast<int>(r.minX() * scale), static_cast<int>(r.minY() * scale),
                    static_cast<int>(r.size.width * scale),
                    static_cast<int>(r.size.height * scale)};
        } else if (auto* label = dynamic_cast<engine::Label*>(node); label && label->texture()) {
            picture = label->texture();
            from = {0, 0, picture->pixelWidth(), picture->pixelHeight()};
        }
        if (SDL_Texture* own = picture ? copyOf(*picture, tint) : nullptr)
            draws_.push_back({own, from, to, tint});
    }
    // The peer's own copy of a picture, made from the pixels of the engine's.
    SDL_Texture* copyOf(engine::Texture& picture, engine::Color4B tint) {
        auto found = copies_.find(&picture);
        if (found != copies_.end())
            return found->second;
        engine_.prepare({&picture});
        // Drawn by the engine already: its copy is there, nothing is decoded or made.
        SDL_Texture* theirs = picture.forRenderer(nullptr, engine_.id());
        void* pixels = nullptr;
        int pitch = 0;
        SDL_Texture* own = nullptr;
        if (theirs && SDL_LockTexture(theirs, nullptr, &pixels, &pitch) == 0) {
            own = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                    picture.pixelWidth(), picture.pixelHeight());
            SDL_UpdateTexture(own, nullptr, pixels, pitch);
            SDL_UnlockTexture(theirs);
            bool copy = picture.isOpaque() && tint.a == 255;
            SDL_SetTextureBlendMode(own, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(own, SDL_ScaleModeLinear);
        }
        copies_[&picture] = own;
        return own;
    }
    engine::Renderer& engine_;
    SDL_Surface* target_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::vector<RawDraw> draws_;
    std::unordered_map<engine::Texture*, SDL_Texture*> copies_;
};

void BM_TabFullDrawRawSdl(benchmark::State& state) {
    int tab = static_cast<int>(state.range(0));
    state.SetLabel(kTabs[tab]);
    engine::Renderer renderer;
    renderer.openOffscreen(kSmall);
    engine::Director::shared().setRenderer(&renderer);
    launchOnTab(tab, kSmall, false);
    engine::Director::shared().drawScene();
    {
        RawPeer peer(kSmall, renderer);
        for (engine::Node* top :
             {static_cast<engine::Node*>(engine::Director::shared().runningScene()),
              engine::Director::shared().overlay()})
            peer.collect(top, engine::AffineTransform::identity());
        for (auto _ : state)
            peer.draw();
    }
    engine::Runtime::reset();
    engine::Director::shared().setRenderer(nullptr);
    engine::SettingsStore::shared().close();
    std::filesystem::remove_all(storeFolder());
}
BENCHMARK(BM_TabFullDrawRawSdl)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_TabFullDrawLarge(benchmark::State& state) {
    drawTab(state, true, kLarge);
}
BENCHMARK(BM_TabFullDrawLarge)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_FullFloorDraw(benchmark::State& state) {
    drawTab(state, true, kSmall, true);
}
BENCHMARK(BM_FullFloorDraw)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FullFloorDrawLarge(benchmark::State& state) {
    drawTab(state, true, kLarge, true);
}
BENCHMARK(BM_FullFloorDrawLarge)->Arg(0)->Unit(benchmark::kMillisecond);

// A breathing full floor as a window draws it, frame after frame: a frame whose draws land on
// the pixels of the last one is left as it is.
void BM_FullFloorFrames(benchmark::State& state) {
    drawTab(state, true, kSmall, true, false);
}
BENCHMARK(BM_FullFloorFrames)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_FullFloorFramesLarge(benchmark::State& state) {
    drawTab(state, true, kLarge, true, false);
}
BENCHMARK(BM_FullFloorFramesLarge)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
