/*
 * Draws polygons, segments, dots and coloured layers into an offscreen frame and compares single
 * pixels with the colours expected there. A test builds a node, adds it to the fixture's scene,
 * calls drawFrame and only then reads pixels back; a change made to a node later shows after the
 * next drawFrame. The sampled points lie just inside and just outside each shape's edge, so they
 * pin down its extent as well as its colour. Refused polygons are checked through the log, and
 * touches through the shared dispatcher.
 */
#include <gtest/gtest.h>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/LayerColor.h"
#include "tests/engine/OffscreenFixture.h"

using engine::Color3B;
using engine::Color4B;
using engine::DrawNode;
using engine::LayerColor;
using engine::Size;
using engine::Vec2;

namespace {

// Also what the frame holds where nothing was drawn, so a black pixel means no shape reached it.
const Color4B kBlack{0, 0, 0, 255};
const Color4B kRed{255, 0, 0, 255};
const Color4B kGreen{0, 255, 0, 255};
const Color4B kBlue{0, 0, 255, 255};

class DrawNodeTest : public OffscreenFixture {};

TEST_F(DrawNodeTest, FillsPolygonsAndCentresTheBorderOnTheEdges) {
    // The same rectangle wound both ways: the border straddles the edges either way.
    std::vector<Vec2> rects[] = {{{20, 20}, {80, 20}, {80, 60}, {20, 60}},
                                 {{20, 20}, {20, 60}, {80, 60}, {80, 20}}};
    for (const auto& rect : rects) {
        auto node = DrawNode::create();
        node->drawPolygon(rect, kRed, 4, kGreen);
        scene->addChild(node);
        drawFrame();
        // A border 4 wide reaches 2 to each side of its edge. About y 20 it covers 18 to 22, so
        // row 23 is fill and row 16 is background; about x 80 it covers 78 to 82, so column 83 is
        // background.
        EXPECT_EQ(pixel(50, 40), kRed);
        EXPECT_EQ(pixel(50, 23), kRed);
        EXPECT_EQ(pixel(50, 20), kGreen);
        EXPECT_EQ(pixel(50, 18), kGreen);
        EXPECT_EQ(pixel(81, 40), kGreen);
        EXPECT_EQ(pixel(18, 18), kGreen);  // the corner is closed
        EXPECT_EQ(pixel(50, 16), kBlack);
        EXPECT_EQ(pixel(83, 40), kBlack);
        // The second winding must start from an empty scene, or the first rectangle's pixels could
        // pass the checks for it.
        node->removeFromParent();
    }
}

TEST_F(DrawNodeTest, TranslucentBorderCornersAreCoveredOnce) {
    auto node = DrawNode::create();
    node->drawPolygon({{20, 20}, {80, 20}, {80, 60}, {20, 60}}, {0, 0, 0, 0}, 6, {0, 255, 0, 128});
    scene->addChild(node);
    drawFrame();
    Color4B edge = pixel(50, 20);
    // Green at alpha 128 over black gives about 128. Where two border strips overlapped it would
    // be blended twice, to about 192, so the corners below must equal the plain edge.
    EXPECT_GT(edge.g, 100);
    EXPECT_LT(edge.g, 160);
    EXPECT_EQ(pixel(19, 19), edge);
    EXPECT_EQ(pixel(80, 60), edge);
    EXPECT_EQ(pixel(50, 40), kBlack);  // a clear fill draws nothing
}

TEST_F(DrawNodeTest, SegmentsAndDotsFollowTheNodeTransform) {
    auto node = DrawNode::create();
    node->drawSegment({0, 0}, {40, 0}, 4, kBlue);
    node->drawDot({0, 40}, 10, kGreen);
    node->setPosition(100, 100);
    scene->addChild(node);
    drawFrame();
    EXPECT_EQ(pixel(120, 100), kBlue);
    EXPECT_EQ(pixel(120, 104), kBlack);
    EXPECT_EQ(pixel(100, 140), kGreen);
    // The pixel's centre is 7.5 right of and 7.5 above the dot's centre, about 10.6 away and so
    // just past the radius of 10.
    EXPECT_EQ(pixel(107, 147), kBlack);  // outside the circle, inside its box
    node->setScale(2);
    drawFrame();
    // At scale 2 the segment runs from x 100 to 180; at scale 1 it ended at 140.
    EXPECT_EQ(pixel(170, 100), kBlue);
}

TEST_F(DrawNodeTest, OpacityDoesNotTouchItAndClearEmptiesIt) {
    auto node = DrawNode::create();
    EXPECT_FALSE(node->hasColorProtocol());
    node->drawPolygon({{10, 10}, {30, 10}, {20, 30}}, kRed, 0, kGreen);
    node->setOpacity(0);
    scene->addChild(node);
    drawFrame();
    // At y 15 the triangle spans x 12.5 to 27.5. Red at full strength shows that the opacity of 0
    // was not applied.
    EXPECT_EQ(pixel(20, 15), kRed);
    node->clear();
    EXPECT_TRUE(node->isEmpty());
    drawFrame();
    EXPECT_EQ(pixel(20, 15), kBlack);
}

TEST_F(DrawNodeTest, PolygonsWithoutAreaAreRefusedWithOneLogLine) {
    auto node = DrawNode::create();
    node->drawPolygon({}, kRed, 2, kGreen);
    // A repeated point leaves only two different ones here, and the three points of the next call
    // lie on one line; neither encloses any area.
    node->drawPolygon({{10, 10}, {10, 10}, {40, 10}}, kRed, 2, kGreen);
    node->drawPolygon({{10, 10}, {20, 10}, {40, 10}}, kRed, 2, kGreen);
    EXPECT_TRUE(node->isEmpty());
    EXPECT_EQ(logLinesWith("polygon"), 1);
    // A closing point that repeats the first is fine.
    node->drawPolygon({{10, 10}, {40, 10}, {40, 40}, {10, 10}}, kRed, 0, kGreen);
    EXPECT_FALSE(node->isEmpty());
}

class LayerColorTest : public OffscreenFixture {};

TEST_F(LayerColorTest, FillsItsBoxWithItsColourAndOpacity) {
    auto layer = LayerColor::create({0, 0, 255, 255}, 50, 40);
    EXPECT_TRUE(layer->hasColorProtocol());
    EXPECT_EQ(layer->contentSize(), (Size{50, 40}));
    layer->setPosition(10, 10);
    scene->addChild(layer);
    drawFrame();
    // The box covers x 10 to 60 and y 10 to 50, so pixel (59, 49) is its last one.
    EXPECT_EQ(pixel(30, 30), kBlue);
    EXPECT_EQ(pixel(59, 49), kBlue);
    EXPECT_EQ(pixel(61, 30), kBlack);
    EXPECT_EQ(pixel(30, 51), kBlack);

    layer->setColor({255, 0, 0});
    layer->setOpacity(128);
    drawFrame();
    Color4B half = pixel(30, 30);
    // Red at opacity 128 over black gives 255 * 128 / 255 = 128, with some room for rounding.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_EQ(half.b, 0);
}

TEST_F(LayerColorTest, TheColoursAlphaIsItsOpacityAndTheWindowItsDefaultSize) {
    // With no size given the layer takes the whole window, and the fourth colour component ends up
    // in opacity, not in color.
    auto layer = LayerColor::create({10, 20, 30, 40});
    EXPECT_EQ(layer->opacity(), 40);
    EXPECT_EQ(layer->color(), (Color3B{10, 20, 30}));
    EXPECT_EQ(layer->contentSize(), (Size{kSide, kSide}));
}

class TouchCountingLayer : public LayerColor {
public:
    bool onTouchBegan(engine::Touch&) override {
        ++began;
        return true;
    }
    int began = 0;
};

TEST_F(LayerColorTest, ATransparentLayerDrawsNothingButStillTakesTouches) {
    auto layer = engine::make<TouchCountingLayer>();
    // White, so that anything drawn by mistake would stand out against the black frame.
    layer->setColor({255, 255, 255});
    layer->setOpacity(0);
    layer->setTouchEnabled(true);
    scene->addChild(layer);
    drawFrame();
    for (int y : {0, 100, 199})
        EXPECT_EQ(pixel(100, y), kBlack);
    engine::TouchDispatcher::shared().touchBegan(1, {50, 50});
    // The dispatcher is shared, so the touch is ended too; only its beginning is counted.
    engine::TouchDispatcher::shared().touchEnded(1, {50, 50});
    EXPECT_EQ(layer->began, 1);
}

}  // namespace
