/*
 * Checks that Runtime::reset takes the shared engine services back to an empty state and runs the
 * registered hooks. The first test puts something into several of those services, resets once and
 * then asks each of them what is left. The second resets repeatedly to show when a hook runs and
 * that it is used up by running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/action/MoveBy.h"
#include "engine/base/MainQueue.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

// A layer that takes touches, so the dispatcher holds it.
class TouchLayer : public engine::Layer {
public:
    bool onTouchBegan(engine::Touch&) override { return true; }
};

TEST(Runtime, ResetLeavesNothingOfTheRunningGame) {
    engine::Director& director = engine::Director::shared();
    engine::Ref<engine::Scene> scene = engine::Scene::create();
    // The test keeps its own reference, so the layer outlives the reset and its pointer can still
    // be used for the lookups below.
    engine::Ref<TouchLayer> layer = engine::make<TouchLayer>();
    scene->addChild(layer);
    director.runWithScene(scene);
    engine::TouchDispatcher::shared().add(layer.get(), 0, true);
    int ticks = 0;
    layer->schedule("tick", [&](float) { ++ticks; });
    layer->runAction(engine::MoveBy::create(1, {10, 0}));
    bool queuedRan = false;
    engine::MainQueue::shared().post([&] { queuedRan = true; });
    engine::TextureCache::shared().get("Images/none.png");

    engine::Runtime::reset();

    EXPECT_EQ(director.runningScene(), nullptr);
    EXPECT_FALSE(engine::Scheduler::shared().isScheduled(layer.get(), "tick"));
    EXPECT_EQ(engine::ActionManager::shared().count(layer.get()), 0u);
    EXPECT_FALSE(engine::TouchDispatcher::shared().contains(layer.get()));
    // Work already queued is run by the reset, not thrown away.
    EXPECT_TRUE(queuedRan);
    EXPECT_EQ(engine::TextureCache::shared().size(), 0u);
    // The main loop must cope with having no running scene, and the old timer must not fire in it.
    director.mainLoop(1.0 / 60);
    EXPECT_EQ(ticks, 0);
}

TEST(Runtime, HooksRunOnceNewestFirst) {
    std::vector<std::string> calls;
    engine::Runtime::atReset([&] { calls.push_back("first"); });
    engine::Runtime::atReset([&] {
        calls.push_back("second");
        // Made during the reset: dropped at the next one, not this one.
        engine::Runtime::atReset([&] { calls.push_back("later"); });
    });
    engine::Runtime::reset();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first"}));
    engine::Runtime::reset();
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "first", "later"}));
    // The third reset finds no hooks left. That matters here because they hold references to
    // calls, which ends with this test.
    engine::Runtime::reset();
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
