/*
 * Drives node timers through whole frames and counts the calls. The tests hang nodes under the
 * fixture's scene, schedule lambdas that write to local variables, and let frames(n) move time on.
 * The expected counts rest on a default step of 1/60 s.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/scene/Node.h"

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
    frames(59);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(once, 0);
    // 59 frames are about 0.98 s, just short of both due times at 1 s. Two more reach about 1.02
    // s, which leaves a frame of slack for rounding.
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
    // The default removal drops the timer, so putting the same node back does not revive it.
    n->removeFromParent();
    scene->addChild(n);
    frames(3);
    EXPECT_EQ(ticks, 1);
}

TEST_F(SchedulerTest, ANodeMayRemoveAndDestroyItselfInItsOwnTimer) {
    int ticks = 0;
    {
        auto n = Node::create();
        scene->addChild(n);
        // A Ref captured here would make the node own itself through its timer, so the lambda
        // takes a raw pointer.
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
    frames(2);
    EXPECT_EQ(ticks, 0);
    scene->addChild(n);
    frames(2);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
