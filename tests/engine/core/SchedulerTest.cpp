/*
 * Checks when the timers and actions of nodes run, in what order, and when pausing, removal or a
 * change of scene holds or drops them. A test builds nodes under the fixture's scene, steps the
 * engine with frames(n) and compares counters or a list of calls. The expected numbers rest on a
 * step of 1/60 second a frame, so 60 frames make one second. The director, the clock and the main
 * queue are shared objects, so a test that stops the frame loop or switches the clock puts it
 * back.
 */
#include <gtest/gtest.h>

#include "engine/action/CallFunc.h"
#include "engine/action/MoveBy.h"
#include "engine/base/Clock.h"
#include "engine/base/MainQueue.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/OffscreenFixture.h"

using engine::Node;
using engine::Ref;

namespace {

class SchedulerTest : public EngineFixture {};

TEST_F(SchedulerTest, UpdatesRunInRegistrationOrderEveryFrame) {
    std::vector<int> calls;
    auto a = Node::create();
    auto b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    // b is scheduled first though a entered the scene first, so 2 before 1 shows that the order of
    // registration decides and not the order in the tree.
    b->schedule("b", [&](float) { calls.push_back(2); });
    a->schedule("a", [&](float) { calls.push_back(1); });
    frames(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 1, 2, 1}));
}

TEST_F(SchedulerTest, IntervalsAndOneShotsFireOnTime) {
    int ticks = 0, once = 0;
    auto n = Node::create();
    scene->addChild(n);
    n->schedule(
        "tick", [&](float) { ++ticks; }, 0.5f);
    n->scheduleOnce(
        "once", [&] { ++once; }, 1.0f);
    // 59 frames are about 0.98 s: the 0.5 s timer has fired once and the 1 s one-shot not yet. Two
    // more frames make 61, one past the full second, so float rounding cannot decide the result.
    frames(59);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(once, 0);
    frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(once, 1);
    frames(120);
    EXPECT_EQ(once, 1);
}

TEST_F(SchedulerTest, PauseStopsAndLeavingTheSceneUnschedulesEverything) {
    int ticks = 0;
    auto n = Node::create();
    scene->addChild(n);
    n->schedule("t", [&](float) { ++ticks; });
    n->pauseSchedulerAndActions();
    frames(3);
    EXPECT_EQ(ticks, 0);
    n->resumeSchedulerAndActions();
    frames(1);
    EXPECT_EQ(ticks, 1);
    // The default removal cleans up, so putting the node back does not bring its timer back and
    // ticks stays at 1.
    n->removeFromParent();
    scene->addChild(n);
    frames(3);
    EXPECT_EQ(ticks, 1);
}

// Moving a node (removal without cleanup) only holds its timers and actions until it is back in
// the scene; the default removal and the end of its scene drop them for good.
TEST_F(SchedulerTest, RemovalWithoutCleanupHoldsTimersAndActionsUntilTheNodeIsBack) {
    int ticks = 0;
    auto n = Node::create();
    scene->addChild(n);
    n->schedule("t", [&](float) { ++ticks; });
    n->runAction(engine::MoveBy::create(1, {60, 0}));
    // Passing false skips the cleanup. The 30 frames outside are not made up later: after the
    // return it takes a full 60 frames for 60 ticks and the whole move of 60.
    n->removeFromParent(false);
    frames(30);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(n->position().x, 0);
    scene->addChild(n);
    frames(60);
    EXPECT_EQ(ticks, 60);
    EXPECT_EQ(n->position().x, 60);
}

TEST_F(SchedulerTest, TheEndOfItsSceneUnschedulesEveryNodeInIt) {
    int ticks = 0;
    auto child = Node::create();
    auto grandchild = Node::create();
    scene->addChild(child);
    child->addChild(grandchild);
    grandchild->schedule("t", [&](float) { ++ticks; });
    grandchild->runAction(engine::MoveBy::create(1, {60, 0}));
    // The test still holds the old scene and its nodes, so they outlive the change; their timers
    // and actions must go all the same, and stay gone when the scene is shown again.
    engine::Director::shared().replaceScene(engine::Scene::create());
    EXPECT_FALSE(engine::Scheduler::shared().isScheduled(grandchild.get(), "t"));
    EXPECT_EQ(grandchild->numberOfRunningActions(), 0u);
    scene->addChild(Node::create());
    engine::Director::shared().replaceScene(scene);
    frames(3);
    EXPECT_EQ(ticks, 0);
}

TEST_F(SchedulerTest, TheVirtualClockMovesWhileTheFrameLoopIsStopped) {
    int ticks = 0;
    auto n = Node::create();
    scene->addChild(n);
    n->schedule("t", [&](float) { ++ticks; });
    // The virtual clock counts seconds from 5000; 120 frames of 1/60 s add 2, hence 5002, although
    // no timer ran.
    engine::Clock::useVirtual(5000);
    engine::Director::shared().stopAnimation();
    frames(120);
    engine::Director::shared().startAnimation();
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(engine::Clock::now(), 5002u);
    engine::Clock::useReal();
}

// Notes each draw in a list it does not own; the list must be there whenever the node is drawn.
struct DrawRecorder : Node {
    std::vector<std::string>* order;
    explicit DrawRecorder(std::vector<std::string>* o) : order(o) {}
    void draw(engine::Renderer&, const engine::AffineTransform&) override {
        order->push_back("draw");
    }
};

class FrameTest : public OffscreenFixture {};

// One frame: what other threads queued, then timers, then actions, then drawing.
TEST_F(FrameTest, QueueThenTimersThenActionsThenDrawing) {
    std::vector<std::string> order;
    auto n = engine::make<DrawRecorder>(&order);
    scene->addChild(n);
    // Action, timer and queued work are set up in the reverse of the expected order, so the result
    // can come only from the order inside the frame.
    n->runAction(engine::CallFunc::create([&] { order.push_back("action"); }));
    n->scheduleOnce(
        "timer", [&] { order.push_back("timer"); }, 0);
    engine::MainQueue::shared().post([&] { order.push_back("queue"); });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"queue", "timer", "action", "draw"}));
    order.clear();
    // The queued work moves the node: a frame that changes nothing is not drawn.
    engine::MainQueue::shared().post([&] {
        order.push_back("queue");
        n->setPosition(1, 1);
    });
    engine::Director::shared().stopAnimation();
    // While the loop is stopped even the main queue waits. The posted work runs in the first frame
    // after the start; timer and action were spent in the earlier frame, so only queue and draw
    // appear.
    frames(3);
    EXPECT_TRUE(order.empty());
    engine::Director::shared().startAnimation();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"queue", "draw"}));
}

TEST_F(SchedulerTest, ANodeMayRemoveAndDestroyItselfInItsOwnTimer) {
    int ticks = 0;
    {
        auto n = Node::create();
        scene->addChild(n);
        // The capture is a raw pointer, so it does not keep the node alive. Once the test's
        // reference is out of scope, the removal may destroy the node while its callback runs, so
        // nothing may use raw after it.
        n->schedule("t", [&, raw = n.get()](float) {
            ++ticks;
            raw->removeFromParent();
        });
    }
    frames(3);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(SchedulerTest, TimersOfANodeOutsideTheSceneWaitUntilItEnters) {
    int ticks = 0;
    auto n = Node::create();
    n->schedule("t", [&](float) { ++ticks; });
    // Frames spent outside the scene are not saved up: after entering, two frames give 2 ticks and
    // not 4.
    frames(2);
    EXPECT_EQ(ticks, 0);
    scene->addChild(n);
    frames(2);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
