/*
 * Checks that the director draws a frame only after a visible change and tells the loop how long
 * it may rest. SetUp puts several kinds of node in the scene and runs one frame, so every test
 * starts with nothing left to draw. The tests then change something, run frames and compare
 * framesDrawn, which counts frames drawn and not frames run. idleSeconds gives 0 when there is
 * work, the time to the next timer when only that is waiting, and infinity when nothing is.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/action/DelayTime.h"
#include "engine/action/MoveBy.h"
#include "engine/base/MainQueue.h"
#include "engine/render/Texture.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/OffscreenFixture.h"

using namespace engine;

namespace {

// A frame is drawn only when something shown changed since the last one drawn; the loop is told
// how long it may sleep.
class FrameDrawingTest : public OffscreenFixture {
protected:
    void SetUp() override {
        OffscreenFixture::SetUp();
        node = Node::create();
        sprite = Sprite::createWithTexture(Texture::placeholder("a.png"));
        label = Label::create("text", "Gothic", 20);
        shapes = DrawNode::create();
        layer = LayerColor::create({10, 20, 30, 255}, 50, 50);
        // The casts give all the pointers one type, which the braced list needs.
        for (Node* n :
             {node.get(), static_cast<Node*>(sprite.get()), static_cast<Node*>(label.get()),
              static_cast<Node*>(shapes.get()), static_cast<Node*>(layer.get())})
            scene->addChild(Ref<Node>(n));
        // Uses up the change made by adding the nodes, which would otherwise be counted in the
        // first measurement.
        frames(1);
    }
    // The frames drawn over n frames run.
    unsigned long drawnOver(int n) {
        unsigned long before = Director::shared().framesDrawn();
        frames(n);
        return Director::shared().framesDrawn() - before;
    }
    // These references keep the nodes alive outside the scene; shapes is still used after a case
    // has removed it from its parent.
    Ref<Node> node;
    Ref<Sprite> sprite;
    Ref<Label> label;
    Ref<DrawNode> shapes;
    Ref<LayerColor> layer;
};

TEST_F(FrameDrawingTest, EveryWayOfChangingWhatIsShownDrawsOneFrame) {
    auto other = Texture::placeholder("b.png");
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases run in order on the same nodes and nothing is undone. Each must therefore set a
    // value that differs from what the earlier ones left, since setting the value already held
    // draws nothing, and "child removed" needs the child added just before it.
    std::vector<Case> cases = {
        {"position", [&] { node->setPosition(3, 4); }},
        {"anchor",
         [&] {
             node->setAnchorPoint({1, 1});
         }},
        {"ignore anchor", [&] { node->setIgnoreAnchorPointForPosition(true); }},
        {"size",
         [&] {
             node->setContentSize({5, 5});
         }},
        {"scale", [&] { node->setScale(2); }},
        {"scale x", [&] { node->setScaleX(3); }},
        {"scale y", [&] { node->setScaleY(3); }},
        {"rotation", [&] { node->setRotation(10); }},
        {"hidden", [&] { node->setVisible(false); }},
        {"opacity", [&] { layer->setOpacity(100); }},
        {"colour",
         [&] {
             layer->setColor({1, 2, 3});
         }},
        {"child added", [&] { node->addChild(Node::create()); }},
        {"child removed", [&] { node->removeAllChildren(); }},
        {"z order", [&] { sprite->setZOrder(5); }},
        {"removed from parent", [&] { shapes->removeFromParent(); }},
        {"picture", [&] { sprite->setTexture(other); }},
        {"part of the picture",
         [&] {
             sprite->setTextureRect({{0, 0}, {2, 2}});
         }},
        {"flip x", [&] { sprite->setFlipX(true); }},
        {"flip y", [&] { sprite->setFlipY(true); }},
        {"text", [&] { label->setString("other"); }},
        {"font size", [&] { label->setFontSize(30); }},
        {"shape",
         [&] {
             // shapes has already left the scene by now, so this also shows that a change to a
             // detached node draws a frame.
             shapes->drawDot({1, 1}, 3, {255, 0, 0, 255});
         }},
        {"shapes cleared", [&] { shapes->clear(); }},
        {"scene", [&] { Director::shared().replaceScene(scene); }},
        {"overlay", [&] { Director::shared().setOverlay(Node::create()); }},
        {"scale factor", [&] { Director::shared().setContentScaleFactor(1); }},
        {"action",
         [&] {
             // The move takes 0.01 s, less than one frame of 1/60 s, so it is over within the
             // first three frames and the next three have nothing to draw.
             node->runAction(MoveBy::create(0.01f, {5, 0}));
         }},
        {"timer",
         [&] {
             node->scheduleOnce(
                 "t", [&] { label->setString("late"); }, 0.01f);
         }},
        {"posted work", [&] { MainQueue::shared().post([&] { node->setPosition(9, 9); }); }},
    };
    for (const Case& c : cases) {
        c.change();
        // At least one frame and not exactly one, because an action or a timer may spread its
        // change over more than one of the three.
        EXPECT_GE(drawnOver(3), 1u) << c.name;
        EXPECT_EQ(drawnOver(3), 0u) << c.name << ": drawn again with nothing changed";
    }
}

TEST_F(FrameDrawingTest, UpdatesAndActionsThatChangeNothingDrawNothing) {
    node->scheduleUpdate();
    // Runs every frame and hands each setter the value already held, so the values must be kept in
    // step with SetUp.
    node->schedule("same", [&](float) {
        node->setPosition(0, 0);
        node->setScale(1);
        label->setString("text");
        layer->setOpacity(255);
        layer->setColor({10, 20, 30});
        node->setVisible(true);
        sprite->setTexture(sprite->texture());
    });
    node->runAction(DelayTime::create(5));
    // The 30 frames last half a second, so the 5 s delay is running the whole time and still
    // causes no drawing.
    EXPECT_EQ(drawnOver(30), 0u);
    // The frames were run all the same; only the drawing was left out.
    EXPECT_EQ(Director::shared().frameCount() > 30, true);
}

TEST_F(FrameDrawingTest, TheLoopSleepsUntilTheNextTimerWhenNothingMoves) {
    Director& director = Director::shared();
    EXPECT_TRUE(std::isinf(director.idleSeconds()));
    node->schedule(
        "later", [](float) {}, 2);
    EXPECT_NEAR(director.idleSeconds(), 2, 1e-3);
    node->pauseSchedulerAndActions();
    EXPECT_TRUE(std::isinf(director.idleSeconds())) << "a paused timer wakes no one";
    node->resumeSchedulerAndActions();
    frames(60);
    // 60 frames take one second off the 2 s timer. The tolerance of 0.02 leaves room for about one
    // frame, 0.0167 s.
    EXPECT_NEAR(director.idleSeconds(), 1, 0.02);

    struct Case {
        const char* name;
        std::function<void()> busy;
    };
    std::vector<Case> cases = {
        {"a change to draw", [&] { node->setPosition(1, 1); }},
        {"an action", [&] { node->runAction(DelayTime::create(1)); }},
        {"an update every frame", [&] { node->schedule("every", [](float) {}); }},
        {"posted work", [] { MainQueue::shared().post([] {}); }},
    };
    for (const Case& c : cases) {
        c.busy();
        // The answer must be 0 at once, before a frame has run, or the loop would sleep through
        // the new work.
        EXPECT_EQ(director.idleSeconds(), 0) << c.name;
        // This frame draws the change and runs the posted work. The action and the timer would go
        // on, so they are stopped by hand, and one more frame lets everything settle.
        frames(1);
        node->stopAllActions();
        node->unschedule("every");
        frames(1);
        // The wait is above 0 but not infinite, as the "later" timer is still running.
        EXPECT_GT(director.idleSeconds(), 0) << c.name;
    }
    // Being stopped outweighs waiting work: the same every-frame timer that gave 0 above now
    // leaves the wait infinite.
    director.stopAnimation();
    node->schedule("every", [](float) {});
    EXPECT_TRUE(std::isinf(director.idleSeconds())) << "stopped, no frame has anything to do";
}

}  // namespace
