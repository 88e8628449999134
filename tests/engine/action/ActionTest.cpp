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
    n->runAction(FadeTo::fadeIn(1.0));
    frames(1, 0.5);
    EXPECT_NEAR(n->opacity(), 128, 1);
    n->stopAllActions();
    n->runAction(FadeTo::fadeOut(1.0));
    frames(1, 0.25);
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
    n->stopAction(a);
    frames(10);
    EXPECT_EQ(n->position(), (Vec2{0, 0}));
}

}  // namespace

namespace {

TEST_F(ActionTest, ANodePausedBeforeItHasActionsHoldsTheNextOne) {
    auto n = Node::create();
    scene->addChild(n);
    n->pauseSchedulerAndActions();
    n->runAction(MoveTo::create(0.1, {50, 0}));
    frames(10);
    EXPECT_EQ(n->position(), (Vec2{0, 0}));
    n->resumeSchedulerAndActions();
    frames(10);
    EXPECT_EQ(n->position(), (Vec2{50, 0}));
}

}  // namespace
