/*
 * Checks the conversion between window points and design units in both directions, for single
 * points and for a rectangle.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "src/core/DesignSpace.h"

namespace {

// A phone 750 points across: 2.34375 points a design unit, the same up as across.
TEST(DesignSpace, ConvertsBothWaysOnTheDirectorsWindow) {
    engine::Director& director = engine::Director::shared();
    engine::Size saved = director.winSize();
    director.setWinSize({750, 1334});
    // The window width counts as 320 design units: 750 / 320 = 2.34375, so 32 units make 75
    // points.
    EXPECT_FLOAT_EQ(DesignSpace::scale(), 2.34375f);
    engine::Vec2 points = DesignSpace::toPoints({32, 78});
    EXPECT_FLOAT_EQ(points.x, 75);
    EXPECT_FLOAT_EQ(points.y, 182.8125f);
    engine::Vec2 back = DesignSpace::toDesign(points);
    EXPECT_FLOAT_EQ(back.x, 32);
    EXPECT_FLOAT_EQ(back.y, 78);
    engine::Rect box = DesignSpace::toDesign(engine::Rect{{75, 150}, {750, 1334}});
    EXPECT_FLOAT_EQ(box.origin.x, 32);
    EXPECT_FLOAT_EQ(box.origin.y, 64);
    EXPECT_FLOAT_EQ(box.size.width, 320);
    EXPECT_FLOAT_EQ(box.size.height, 569.17334f);
    // The director is shared, so the earlier size goes back for later tests.
    director.setWinSize(saved);
}

}  // namespace
