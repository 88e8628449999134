/*
 * Exercises the layer views: opacity passed down to children, the framed panel, touch layers, the
 * screen lock, the self-removing sprite and the full-screen veil. Touch tests put recording layers
 * in the scene, feed design-unit points to the shared dispatcher and compare the calls written
 * down. Several tests repeat or finish with another window size, because points and veil must fit
 * short and tall screens alike. Timed tests advance the clock a little past the end of a fade
 * before they look at the result.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/RectPolygon.h"
#include "src/ui/ScreenLockLayer.h"
#include "src/ui/TouchAlphaLayer.h"
#include "src/ui/ViewHelper.h"
#include "src/ui/WhiteFrameWindowView.h"

using engine::Ref;

namespace {

constexpr const char* kPicture = "Images/util/button_tape/tape_button_ok.png";

// Writes down every call it gets: "began 10,20", "moved ...", "ended ...".
class TouchRecorder : public TouchAlphaLayer {
public:
    void onViewTouchBegan(engine::Vec2 p) override { record("began", p); }
    void onViewTouchMoved(engine::Vec2 p) override { record("moved", p); }
    void onViewTouchEnded(engine::Vec2 p) override { record("ended", p); }
    std::vector<std::string> calls;

private:
    void record(const std::string& what, engine::Vec2 p) {
        // Cuts the coordinates to whole numbers, so the expected strings do not depend on how
        // floats are printed.
        calls.push_back(what + " " + std::to_string(static_cast<int>(p.x)) + "," +
                        std::to_string(static_cast<int>(p.y)));
    }
};

// Adds a recorder whose box has its lower-left corner at (x, y), in design units. Where layers
// overlap, the order of the calls matters: the one added later is asked first.
Ref<TouchRecorder> touchLayerAt(engine::Node* parent, float x, float y, float w, float h) {
    Ref<TouchRecorder> layer = engine::make<TouchRecorder>();
    ViewHelper::setContentSize(layer, w, h);
    ViewHelper::setOrigin(layer, x, y + h);  // lower-left corner at (x, y)
    parent->addChild(layer);
    return layer;
}

}  // namespace

class LayersTest : public UiFixture {
protected:
    // Touches reach the views in the design units they are drawn in, on short and tall screens.
    static constexpr float kHeights[] = {960, 1136};

    // The dispatcher takes window units, so design points are multiplied by scale(). All three
    // helpers use touch id 0, which makes them one finger: call down, then move as needed, then
    // up.
    static void down(float x, float y) {
        engine::TouchDispatcher::shared().touchBegan(0, {x * scale(), y * scale()});
    }
    static void move(float x, float y) {
        engine::TouchDispatcher::shared().touchMoved(0, {x * scale(), y * scale()});
    }
    static void up(float x, float y) {
        engine::TouchDispatcher::shared().touchEnded(0, {x * scale(), y * scale()});
    }
};

TEST_F(LayersTest, AlphaLayerStartsEmptyAndAnchoredAtItsTopLeft) {
    Ref<AlphaLayer> layer = AlphaLayer::create();
    EXPECT_EQ(layer->opacity(), 255);
    EXPECT_EQ(layer->contentSize(), (engine::Size{0, 0}));
    EXPECT_EQ(layer->anchorPoint(), (engine::Vec2{0, 1}));
    EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_TRUE(layer->hasColorProtocol());
}

TEST_F(LayersTest, OpacityReachesEveryChildWithOneAndTheLastValueWins) {
    Ref<AlphaLayer> view = AlphaLayer::create();
    Ref<engine::Sprite> picture = engine::Sprite::create(kPicture);
    picture->setOpacity(40);  // set when it was built; the view's value replaces it
    Ref<engine::Label> label = ViewHelper::createTextLabel("文字", 1, {0, 0, 0}, 12);
    Ref<engine::DrawNode> shape = engine::DrawNode::create();
    Ref<engine::Node> plain = engine::Node::create();
    Ref<AlphaLayer> inner = AlphaLayer::create();
    Ref<engine::Sprite> innerPicture = engine::Sprite::create(kPicture);
    Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingle(kPicture, nullptr);
    inner->addChild(innerPicture);
    // The elements have different types, so each is converted to a node reference to give the list
    // a single type.
    for (const Ref<engine::Node>& child :
         {Ref<engine::Node>(picture), Ref<engine::Node>(label), Ref<engine::Node>(shape),
          Ref<engine::Node>(plain), Ref<engine::Node>(inner), Ref<engine::Node>(button)})
        view->addChild(child);

    view->setOpacity(120);
    // Values replace each other and are not multiplied together: after 120 and then 70, the
    // children stand at 70.
    view->setOpacity(70);
    EXPECT_EQ(view->opacity(), 70);
    EXPECT_EQ(picture->opacity(), 70);
    EXPECT_EQ(label->opacity(), 70);
    EXPECT_EQ(inner->opacity(), 70);
    EXPECT_EQ(innerPicture->opacity(), 70);
    // The value passes through the menu to its picture, just as it passes through the nested
    // layer.
    EXPECT_EQ(button->children().front()->opacity(), 70);
    // A draw node and a plain node do not take part, so they keep their full 255.
    EXPECT_EQ(shape->opacity(), 255);
    EXPECT_EQ(plain->opacity(), 255);
}

TEST_F(LayersTest, FadingAViewBringsItsWhitePanelToFullOpacity) {
    Ref<AlphaLayer> view = AlphaLayer::create();
    Ref<WhiteFrameWindowView> panel = WhiteFrameWindowView::createWithParam({{"opacity", 0.5f}});
    view->addChild(panel);
    scene->addChild(view);
    engine::Node* white = panel->children().front().get();
    // 0.5 * 255 = 127.5, cut to 127.
    EXPECT_EQ(white->opacity(), 127);
    view->setOpacity(0);
    ViewHelper::viewFade(view, 0.2f, true);
    seconds(0.25);
    // The fade ends at 255 for the panel's child too, not at the 127 it was built with, so a
    // translucent panel turns opaque once its parent has faded in.
    EXPECT_EQ(white->opacity(), 255);
}

TEST_F(LayersTest, WhiteFramePanelDefaultsAndLayout) {
    Ref<WhiteFrameWindowView> panel = WhiteFrameWindowView::createWithParam();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->contentSize(), (engine::Size{640, 600}));
    EXPECT_EQ(panel->anchorPoint(), (engine::Vec2{0, 1}));
    ASSERT_EQ(panel->childCount(), 3u);
    auto* white = dynamic_cast<engine::Sprite*>(panel->children()[0].get());
    auto* top = dynamic_cast<engine::Sprite*>(panel->children()[1].get());
    auto* bottom = dynamic_cast<engine::Sprite*>(panel->children()[2].get());
    ASSERT_TRUE(white && top && bottom);
    EXPECT_EQ(white->texture()->path(), "Images/util/simple_white_poly.png");
    // The default opacity is 0.8: 0.8 * 255 = 204.
    EXPECT_EQ(white->opacity(), 204);
    EXPECT_EQ(white->boundingBox(), (engine::Rect{{0, 0}, {640, 600}}));
    EXPECT_EQ(top->texture()->path(), "Images/util/common_window_line.png");
    // The frame lines reach past the panel: the top one runs from 592 to 620 on a panel 600 high,
    // and the bottom one starts 12 below it.
    EXPECT_EQ(top->boundingBox(), (engine::Rect{{0, 592}, {640, 28}}));
    EXPECT_EQ(bottom->boundingBox(), (engine::Rect{{0, -12}, {640, 28}}));

    Ref<WhiteFrameWindowView> small =
        WhiteFrameWindowView::createWithParam({{"sizeY", 100}, {"opacity", 0.9f}});
    EXPECT_EQ(small->contentSize(), (engine::Size{640, 200}));
    EXPECT_EQ(small->children()[0]->opacity(), 229);
}

TEST_F(LayersTest, TouchThatLeavesTheLayerEndsThereOnce) {
    for (float height : kHeights) {
        useWindowWidth(640, height);
        Ref<TouchRecorder> layer = touchLayerAt(scene, 100, 100, 50, 50);
        down(110, 120);
        move(120, 130);
        // The layer spans x from 100 to 150, so this move leaves it and arrives as the end of the
        // touch.
        move(200, 130);
        move(210, 130);
        up(220, 130);
        EXPECT_EQ(layer->calls,
                  (std::vector<std::string>{"began 110,120", "moved 120,130", "ended 200,130"}))
            << height;
        EXPECT_FALSE(layer->isTouching());
        // The later points are no longer passed on as calls, but the layer still keeps track of
        // them.
        EXPECT_EQ(layer->lastTouchPoint(), (engine::Vec2{220, 130})) << height;
    }
}

TEST_F(LayersTest, TouchThatBeginsOutsideReachesTheHandlersBehind) {
    Ref<TouchRecorder> behind = touchLayerAt(scene, 0, 0, 320, 480);
    Ref<TouchRecorder> front = touchLayerAt(scene, 100, 100, 50, 50);
    // Outside the front layer's box, so that layer does not claim the touch and the one behind
    // gets both calls.
    down(10, 10);
    up(10, 10);
    EXPECT_TRUE(front->calls.empty());
    EXPECT_EQ(behind->calls, (std::vector<std::string>{"began 10,10", "ended 10,10"}));
    behind->calls.clear();
    down(150, 150);  // the edge counts as inside
    up(150, 150);
    EXPECT_EQ(front->calls.size(), 2u);
    EXPECT_TRUE(behind->calls.empty());
}

TEST_F(LayersTest, TouchPointsAreTheDesignPointsTheViewsAreDrawnAt) {
    for (float height : kHeights) {
        useWindowWidth(640, height);
        Ref<TouchRecorder> layer = touchLayerAt(scene, 0, 400, 320, 60);
        down(100, 450);
        up(100, 450);
        EXPECT_EQ(layer->calls, (std::vector<std::string>{"began 100,450", "ended 100,450"}))
            << height;
        // With a window 640 wide, two window units make one design unit, so (200, 900) becomes
        // (100, 450). The window height does not enter into it.
        EXPECT_EQ(VeskUtil::getActualPosFromDeviceTouch(engine::Touch(0, {200, 900})),
                  (engine::Vec2{100, 450}))
            << height;
    }
}

TEST_F(LayersTest, TouchLayerTakesPartOnlyWhileInTheScene) {
    Ref<TouchRecorder> layer = touchLayerAt(scene, 0, 0, 100, 100);
    // The test still holds the layer, so it is leaving the scene that stops the touches, not
    // destruction.
    layer->removeFromParent();
    down(10, 10);
    up(10, 10);
    EXPECT_TRUE(layer->calls.empty());
}

TEST_F(LayersTest, ScreenLockBlocksButtonsMadeBeforeItUntilRemoved) {
    int taps = 0;
    Ref<engine::Menu> button =
        ViewHelper::createImageButtonAsSingle(kPicture, [&taps](engine::MenuItem*) { ++taps; });
    ViewHelper::setOrigin(button, 100, 100);
    scene->addChild(button);
    Ref<TouchRecorder> layer = touchLayerAt(scene, 0, 0, 320, 480);

    Ref<ScreenLockLayer> lock = ScreenLockLayer::create();
    // The lock blocks the whole screen although its own box is a single unit: both taps below fall
    // outside it.
    EXPECT_EQ(lock->contentSize(), (engine::Size{1, 1}));
    scene->addChild(lock, 0, ScreenLockLayer::kTag);
    tap(100, 60);
    tap(300, 400);
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(layer->calls.empty());

    dynamic_cast<ScreenLockLayer*>(scene->childByTag(ScreenLockLayer::kTag))->removeLayer();
    EXPECT_EQ(scene->childByTag(ScreenLockLayer::kTag), nullptr);
    // With the lock gone the button answers again, even though the recorder covers this point and
    // was added after it.
    tap(100, 60);
    EXPECT_EQ(taps, 1);
}

TEST_F(LayersTest, AutoFadeSpriteAppearsStaysAndRemovesItself) {
    RecordingSink sink;
    Ref<AutoFadeSpriteView> mark = AutoFadeSpriteView::createWithFilePath(kPicture);
    scene->addChild(mark);
    // The start opacity wraps at 256, so 286 becomes 30. The second time is the fade-in of 0.1
    // seconds; the three add up to 0.5.
    mark->initForDraw(&sink, 256 + 30, 0.2f, 0.1f, 0.2f);
    EXPECT_EQ(mark->opacity(), 30);
    seconds(0.12);
    EXPECT_EQ(mark->opacity(), 255);
    // At 0.32 seconds the sprite is still in the scene and nothing has been sent; the event comes
    // only with its removal.
    seconds(0.2);
    EXPECT_EQ(mark->parent(), scene.get());
    EXPECT_TRUE(sink.events.empty());
    seconds(0.25);
    EXPECT_EQ(mark->parent(), nullptr);
    ASSERT_EQ(sink.names(), (std::vector<std::string>{"onAutoFadeSpriteDisappeared"}));
    EXPECT_EQ(sink.events[0].second, engine::Value(0));
}

TEST_F(LayersTest, AutoFadeSpriteWithTinyTimesGoesAtOnceAndNeedsNoSink) {
    Ref<AutoFadeSpriteView> mark = AutoFadeSpriteView::createWithFilePath("Images/nowhere.png");
    scene->addChild(mark);
    // All three times are below a hundredth of a second, so a single frame is enough for the
    // sprite to go. A null sink just means that nobody is told.
    mark->initForDraw(nullptr, 0, 0.009f, 0.005f, 0.0f);
    frames(1);
    EXPECT_EQ(mark->parent(), nullptr);
}

TEST_F(LayersTest, AutoFadeSpriteRunsStepsFromAHundredthOfASecond) {
    Ref<AutoFadeSpriteView> mark = AutoFadeSpriteView::createWithFilePath(kPicture);
    scene->addChild(mark);
    // Only the fade-in has a length: one frame leaves it part of the way, and by the fourth the
    // sprite has removed itself.
    mark->initForDraw(nullptr, 0, 0, 0.05f, 0);
    frames(1);
    EXPECT_EQ(mark->parent(), scene.get());
    EXPECT_GT(mark->opacity(), 0);
    EXPECT_LT(mark->opacity(), 255);
    frames(3);
    EXPECT_EQ(mark->parent(), nullptr);
}

TEST_F(LayersTest, FullRectOverhangsTheCanvasAboveAndBelow) {
    useWindowWidth(720);
    Ref<RectPolygon> veil = RectPolygon::create();
    veil->drawFullRect(0.4f, {0, 0, 0});
    EXPECT_FALSE(veil->isEmpty());
    EXPECT_EQ(veil->anchorPoint(), (engine::Vec2{0, 1}));
    const auto& c = veil->corners();
    // Corners run counter-clockwise from the lower left, in window units. The canvas is 720 * 1.5
    // = 1080 high and reaches 250 further at both ends.
    EXPECT_EQ(c[0], (engine::Vec2{0, -250}));
    EXPECT_EQ(c[1], (engine::Vec2{720, -250}));
    EXPECT_EQ(c[2], (engine::Vec2{720, 1080 + 250}));
    EXPECT_EQ(c[3], (engine::Vec2{0, 1080 + 250}));
    // A 9:20 phone is taller than the canvas and its overhang.
    useWindowWidth(1080, 2400);
    veil->drawFullRect(0.4f, {0, 0, 0});
    // Canvas and overhang end at 1620 + 250 = 1870, short of the window, so the window height of
    // 2400 sets the top edge instead.
    EXPECT_EQ(veil->corners()[2], (engine::Vec2{1080, 2400}));
}
