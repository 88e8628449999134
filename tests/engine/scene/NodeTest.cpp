/*
 * Checks the scene tree's node: how its box and coordinates are worked out, how children are
 * ordered, found and removed, and how running and visible states pass down from ancestors. The
 * geometry tests use nodes outside any scene, since those conversions need just the parent chain.
 * The enter and exit test instead adds its nodes to the fixture's running scene, with a node that
 * records its calls.
 */
#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "tests/engine/EngineFixture.h"

using engine::make;
using engine::Node;
using engine::Ref;
using engine::Vec2;

namespace {

class NodeTest : public EngineFixture {};

void expectNear(Vec2 got, Vec2 want) {
    // The tolerance absorbs float rounding from the sines, cosines and products in a transform.
    EXPECT_NEAR(got.x, want.x, 1e-3);
    EXPECT_NEAR(got.y, want.y, 1e-3);
}

TEST_F(NodeTest, AnchorPlacesTheBoxUnlessIgnored) {
    auto n = Node::create();
    n->setContentSize({100, 50});
    n->setAnchorPoint({0.5f, 0.5f});
    n->setPosition(200, 300);
    // The anchor's share of the size is taken off the position: 200 - 50 = 150 and 300 - 25 = 275.
    // When ignored, the position itself is the lower left corner.
    EXPECT_EQ(n->boundingBox(), (engine::Rect{{150, 275}, {100, 50}}));
    n->setIgnoreAnchorPointForPosition(true);
    EXPECT_EQ(n->boundingBox(), (engine::Rect{{200, 300}, {100, 50}}));
    EXPECT_TRUE(engine::Layer::create()->isIgnoreAnchorPointForPosition());
}

TEST_F(NodeTest, RotationTurnsClockwiseAndScaleAroundAnchor) {
    auto n = Node::create();
    n->setContentSize({10, 10});
    n->setAnchorPoint({0, 0});
    n->setRotation(90);
    // The node's +x axis points down the screen after a clockwise quarter turn.
    expectNear(n->convertToWorldSpace({10, 0}), {0, -10});
    n->setRotation(0);
    n->setScaleX(2);
    n->setScaleY(3);
    // With the anchor at the corner, the point is simply multiplied: 10 * 2 = 20 and 10 * 3 = 30.
    expectNear(n->convertToWorldSpace({10, 10}), {20, 30});
}

TEST_F(NodeTest, WorldAndNodeSpaceConvertBothWays) {
    auto parent = Node::create();
    parent->setPosition(100, 100);
    parent->setScale(2);
    auto child = Node::create();
    child->setPosition(10, 20);
    parent->addChild(child);
    // The child's position is added first, then the parent's scale and position apply: 100 + 2 *
    // (10 + 1) = 122 and 100 + 2 * (20 + 1) = 142.
    expectNear(child->convertToWorldSpace({1, 1}), {122, 142});
    expectNear(child->convertToNodeSpace({122, 142}), {1, 1});
}

TEST_F(NodeTest, EqualZKeepsArrivalOrderAndResettingZMakesLatest) {
    auto parent = Node::create();
    std::vector<Ref<Node>> kids;
    for (int i = 0; i < 3; ++i) {
        kids.push_back(Node::create());
        // Tags follow creation order, but the third child gets z -1 and so sorts ahead of the two
        // at 0, giving 2, 0, 1.
        parent->addChild(kids.back(), i == 2 ? -1 : 0, i);
    }
    auto order = [&] {
        std::vector<int> tags;
        for (const auto& c : parent->children())
            tags.push_back(c->tag());
        return tags;
    };
    EXPECT_EQ(order(), (std::vector<int>{2, 0, 1}));
    // The z value is the same as before, yet setting it moves the child behind its equals.
    kids[0]->setZOrder(0);
    EXPECT_EQ(order(), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(parent->childByTag(1), kids[1].get());
    EXPECT_EQ(parent->childByTag(9), nullptr);
}

struct Probe : Node {
    std::vector<std::string>* log;
    explicit Probe(std::vector<std::string>* l) : log(l) {}
    void onEnter() override {
        // Logged before the base call, which passes the event on to the children, so a parent's
        // line comes before its child's.
        log->push_back("enter " + std::to_string(tag()));
        Node::onEnter();
    }
    void onExit() override {
        log->push_back("exit " + std::to_string(tag()));
        Node::onExit();
    }
};

TEST_F(NodeTest, EnterAndExitFollowTheRunningScene) {
    std::vector<std::string> log;
    auto a = make<Probe>(&log);
    auto b = make<Probe>(&log);
    a->addChild(b, 0, 2);
    // The tag is read when the event fires, so setting it here, before the node enters the scene,
    // is early enough.
    a->setTag(1);
    EXPECT_TRUE(log.empty());
    scene->addChild(a);
    EXPECT_TRUE(b->isRunning());
    a->removeFromParent();
    EXPECT_FALSE(b->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter 1", "enter 2", "exit 1", "exit 2"}));
    // Removing a detaches a alone; its own subtree stays together.
    EXPECT_EQ(b->parent(), a.get());
}

TEST_F(NodeTest, ShownNeedsEveryAncestorVisible) {
    auto a = Node::create();
    auto b = Node::create();
    a->addChild(b);
    a->setVisible(false);
    // isVisible gives the node's own flag, while isShown also takes the ancestors into account.
    EXPECT_TRUE(b->isVisible());
    EXPECT_FALSE(b->isShown());
}

TEST_F(NodeTest, RemoveChildByTagTakesTheFirstChildWithTheTagOnly) {
    auto parent = Node::create();
    auto first = Node::create();
    auto second = Node::create();
    auto other = Node::create();
    parent->addChild(first, 0, 7);
    parent->addChild(second, 0, 7);
    parent->addChild(other, 0, 8);
    parent->removeChildByTag(7);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), parent.get());
    EXPECT_EQ(other->parent(), parent.get());
    // An unknown tag removes nothing.
    parent->removeChildByTag(99);
    EXPECT_EQ(parent->children().size(), 2u);
}

TEST_F(NodeTest, TypeNameIsTheClassName) {
    EXPECT_EQ(Node::create()->typeName(), "Node");
    EXPECT_EQ(engine::Layer::create()->typeName(), "Layer");
}

}  // namespace
