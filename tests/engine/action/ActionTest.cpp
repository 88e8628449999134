/*
 * Runs actions on nodes in the fixture's scene and checks values, call-back order and the number
 * of actions left. runAction hands an action to a node, and nothing moves until frames() steps the
 * scene. Tests that pass a second argument to frames() choose the step in seconds, so that an
 * action ends inside a frame or exactly on its edge. The later tests change the set of actions
 * from call-backs while a frame is still walking through it.
 */
#include <gtest/gtest.h>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/EngineFixture.h"

using namespace engine;

namespace {

class ActionTest : public EngineFixture {};

TEST_F(ActionTest, EachActionEndsExactlyOnItsFinalValue) {
    auto n = Node::create();
    scene->addChild(n);
    n->setOpacity(40);
    n->runAction(FadeTo::create(0.3, 200));
    n->runAction(MoveTo::create(0.25, {7.5f, -3}));
    n->runAction(ScaleTo::create(0.2, 1.7f, 0.3f));
    // Seven steps of 0.047 s make 0.329 s, and none of the three durations is a multiple of the
    // step. Each action therefore overshoots its end and must clamp to the target, which is why
    // the checks below are exact.
    frames(7, 0.047);
    EXPECT_EQ(n->opacity(), 200);
    EXPECT_EQ(n->position(), (Vec2{7.5f, -3}));
    EXPECT_EQ(n->scaleX(), 1.7f);
    EXPECT_EQ(n->scaleY(), 0.3f);
    EXPECT_EQ(n->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, FadeInAndOutStartFromTheirOwnEnds) {
    auto n = Node::create();
    scene->addChild(n);
    n->setOpacity(255);
    // The node is already opaque, so a fade from its current value would stay at 255. Half of a
    // fade from 0 gives about 128.
    n->runAction(FadeTo::fadeIn(1.0));
    frames(1, 0.5);
    EXPECT_NEAR(n->opacity(), 128, 1);
    n->stopAllActions();
    n->runAction(FadeTo::fadeOut(1.0));
    frames(1, 0.25);
    // A quarter of the way from 255 down to 0 is about 191. Starting from the 128 left by the
    // stopped fade would give 96.
    EXPECT_NEAR(n->opacity(), 191, 1);
}

TEST_F(ActionTest, SequenceHandsLeftoverTimeOnAndCallsBackInOrder) {
    std::vector<std::string> log;
    auto n = Node::create();
    scene->addChild(n);
    n->runAction(Sequence::create({MoveBy::create(0.1, {10, 0}),
                                   CallFunc::create([&] { log.push_back("a"); }),
                                   DelayTime::create(0.1), MoveBy::create(0.1, {0, 10}),
                                   CallFunc::create([&] { log.push_back("b"); })}));
    // The first 0.15 s finishes the move, calls "a" and spends 0.05 s of the delay. The next 0.15
    // s uses up the other 0.05 s and hands 0.1 s to the second move, so "b" comes at 0.3 s. If
    // leftover time were lost at each step, "b" would be late.
    frames(1, 0.15);
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    frames(1, 0.15);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(n->position(), (Vec2{10, 10}));
}

TEST_F(ActionTest, SpawnRunsTogetherUntilTheLongestEnds) {
    auto n = Node::create();
    scene->addChild(n);
    n->setOpacity(0);
    bool done = false;
    n->runAction(
        Sequence::create({Spawn::create({FadeTo::create(0.2, 255), MoveTo::create(0.4, {100, 0})}),
                          CallFunc::create([&] { done = true; })}));
    // At 0.2 s the fade is over but the move is only halfway, so the sequence must not go on to
    // the call-back yet.
    frames(1, 0.2);
    EXPECT_EQ(n->opacity(), 255);
    EXPECT_FALSE(done);
    frames(1, 0.2);
    EXPECT_TRUE(done);
    EXPECT_EQ(n->position(), (Vec2{100, 0}));
}

TEST_F(ActionTest, ANodeRemovedInsideItsOwnCallBackIsSafe) {
    Node* raw = nullptr;
    {
        auto n = Node::create();
        raw = n.get();
        scene->addChild(n);
        // The block's Ref is gone before the first frame, which leaves the scene to keep the node
        // alive. The call-back removes it at 0.1 s, in the middle of its own sequence, and the
        // move that follows must not touch it.
        n->runAction(Sequence::create({DelayTime::create(0.1),
                                       CallFunc::create([raw] { raw->removeFromParent(); }),
                                       MoveTo::create(1, {5, 5})}));
    }
    frames(10);
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(ActionTest, StopAndPausedNodesDoNotStep) {
    auto n = Node::create();
    scene->addChild(n);
    Action* a = n->runAction(MoveTo::create(1, {100, 0}));
    n->pauseSchedulerAndActions();
    frames(10);
    EXPECT_EQ(n->position(), (Vec2{0, 0}));
    n->resumeSchedulerAndActions();
    // The action is stopped before a frame runs after the resume, so the ten frames below have
    // nothing to step.
    n->stopAction(a);
    frames(10);
    EXPECT_EQ(n->position(), (Vec2{0, 0}));
}

}  // namespace

namespace {

TEST_F(ActionTest, ANodePausedBeforeItHasActionsHoldsTheNextOne) {
    auto n = Node::create();
    scene->addChild(n);
    // The pause belongs to the node and not to an action, so it must also hold an action that is
    // added later.
    n->pauseSchedulerAndActions();
    n->runAction(MoveTo::create(0.1, {50, 0}));
    frames(10);
    EXPECT_EQ(n->position(), (Vec2{0, 0}));
    n->resumeSchedulerAndActions();
    frames(10);
    EXPECT_EQ(n->position(), (Vec2{50, 0}));
}

}  // namespace

namespace {

// Call-backs that change the actions while the frame is running them.
TEST_F(ActionTest, ActionsRemovedOrAddedDuringAFrameAreSafeAndTakeEffectAtOnce) {
    auto first = Node::create();
    auto second = Node::create();
    auto third = Node::create();
    for (auto& n : {first, second, third})
        scene->addChild(n);
    // Filled in after the call-backs are made but before the first frame; they capture it by
    // reference and so see the final pointer.
    Action* secondsMove = nullptr;
    Ref<Node> late;
    bool laterSibling = false;
    // Nodes take their turns in the order they first got actions: first, restarted, second, third.
    // This call-back therefore runs before the other three have stepped.
    first->runAction(CallFunc::create([&] {
        second->stopAction(secondsMove);  // a node further on in the frame
        third->stopAllActions();
        third->runAction(MoveBy::create(1, {0, 100}));  // its node's turn is still to come
        late = Node::create();
        scene->addChild(late);
        late->runAction(MoveBy::create(1, {0, 100}));  // a new node starts next frame
    }));
    first->runAction(CallFunc::create([&] { laterSibling = true; }));
    Action* own = first->runAction(MoveBy::create(1, {100, 0}));
    // Runs after the move has taken its 0.5 s step, so first keeps the 50 it has gained and goes
    // no further.
    first->runAction(CallFunc::create([&] { first->stopAction(own); }));
    auto restarted = Node::create();
    scene->addChild(restarted);
    restarted->runAction(CallFunc::create([&] {
        // Clears the list that is being walked, including the upward move queued behind this
        // call-back, which never steps. The replacement waits for the next frame, so the node is
        // at 0 after the first frame and at 50 after the second.
        restarted->stopAllActions();
        restarted->runAction(MoveBy::create(1, {100, 0}));
    }));
    restarted->runAction(MoveBy::create(1, {0, 100}));
    secondsMove = second->runAction(MoveBy::create(1, {100, 0}));
    third->runAction(MoveBy::create(1, {100, 0}));
    frames(1, 0.5);
    EXPECT_TRUE(laterSibling);
    EXPECT_EQ(first->position(), (Vec2{50, 0}));  // stopped after its step in this frame
    EXPECT_EQ(second->position(), (Vec2{0, 0}));
    EXPECT_EQ(third->position(), (Vec2{0, 50}));
    EXPECT_EQ(late->position(), (Vec2{0, 0}));
    EXPECT_EQ(first->numberOfRunningActions(), 0u);
    EXPECT_EQ(second->numberOfRunningActions(), 0u);
    EXPECT_EQ(third->numberOfRunningActions(), 1u);
    EXPECT_EQ(restarted->position(), (Vec2{0, 0}));
    EXPECT_EQ(restarted->numberOfRunningActions(), 1u);
    frames(1, 0.5);
    EXPECT_EQ(restarted->position(), (Vec2{50, 0}));
    EXPECT_EQ(first->position(), (Vec2{50, 0}));
    EXPECT_EQ(third->position(), (Vec2{0, 100}));
    EXPECT_EQ(late->position(), (Vec2{0, 50}));
}

TEST_F(ActionTest, ANodeGettingActionsAgainAfterAllEndedRunsThem) {
    auto n = Node::create();
    scene->addChild(n);
    // The move ends in the first frame of a round and the fade in the second, so the node runs out
    // of actions three times. The fade target alternates 0, 255, 0 so that each round has to
    // change the opacity.
    for (int round = 1; round <= 3; ++round) {
        n->runAction(MoveBy::create(0.1, {10, 0}));
        n->runAction(FadeTo::create(0.2, round % 2 ? 0 : 255));
        EXPECT_EQ(n->numberOfRunningActions(), 2u);
        frames(2, 0.1);
        EXPECT_EQ(n->numberOfRunningActions(), 0u);
        EXPECT_EQ(n->position(), (Vec2{10.0f * round, 0}));
        EXPECT_EQ(n->opacity(), round % 2 ? 0 : 255);
    }
}

}  // namespace
