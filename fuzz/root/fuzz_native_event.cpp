// Any call-back from the Java host (event, data and value, cut at bytes 0) reaching the running
// game's root scene: product information, restored purchases, purchase and video-ad results for
// whoever waits. The game takes each or drops it, and the frames after it run without fault.
#include <cstdlib>
#include <string>

#include "fuzz/FuzzGame.h"
#include "src/core/VeskUtil.h"
#include "src/root/AppDelegate.h"
#include "src/root/RootScene.h"

namespace {

RootScene* launchedRoot() {
    fuzzgame::setUp();
    engine::Runtime::reset();
    fuzzgame::freshGame();
    AppDelegate().applicationDidFinishLaunching();
    engine::Scene* scene = engine::Director::shared().runningScene();
    return scene ? dynamic_cast<RootScene*>(scene->children().back().get()) : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A new game now and then, so the messages of restored purchases do not pile up for ever.
    static int inputs = 0;
    static RootScene* root = nullptr;
    if (inputs++ % 200 == 0 || !root)
        root = launchedRoot();
    if (!root)
        std::abort();
    auto [event, rest] = fuzzgame::twoParts(data, size);
    auto [text, value] =
        fuzzgame::twoParts(reinterpret_cast<const uint8_t*>(rest.data()), rest.size());
    root->eventFromNative(event, text, VeskUtil::parseInt(value));
    fuzzgame::frames(2);
    engine::Log::takeRecent();
    return 0;
}
