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

// Windows wider than 2:3 fit the design's 480 units to their height and centre it: a tablet at
// 768 x 1024 draws 2.1333 points a unit with 42.67 points on either side; taps and boxes on the
// screen lose that margin, sizes inside the design never see it. At 2:3 and taller, no margin.
TEST(DesignSpace, AWideWindowFitsTheHeightAndCentresTheDesign) {
    struct Case {
        engine::Size window;
        float scale;
        float margin;
    };
    engine::Director& director = engine::Director::shared();
    engine::Size saved = director.winSize();
    for (const Case& c : {Case{{768, 1024}, 1024 / 480.0f, (768 - 320 * 1024 / 480.0f) / 2},
                          Case{{450, 600}, 1.25f, 25}, Case{{1280, 720}, 1.5f, 400},
                          Case{{640, 960}, 2, 0}, Case{{640, 1136}, 2, 0}}) {
        director.setWinSize(c.window);
        EXPECT_FLOAT_EQ(DesignSpace::scale(), c.scale) << c.window.width;
        EXPECT_FLOAT_EQ(DesignSpace::margin(), c.margin) << c.window.width;
        engine::Vec2 tap = DesignSpace::designToWorld({0, 240});
        EXPECT_FLOAT_EQ(tap.x, c.margin);
        EXPECT_FLOAT_EQ(tap.y, 240 * c.scale);
        engine::Vec2 right = DesignSpace::worldToDesign(engine::Vec2{c.window.width - c.margin, 0});
        EXPECT_NEAR(right.x, 320, 1e-3);
        engine::Rect seen = DesignSpace::worldToDesign(engine::Rect{{0, 0}, c.window});
        EXPECT_NEAR(seen.origin.x, -c.margin / c.scale, 1e-3);
        EXPECT_NEAR(seen.size.width, 320 + 2 * c.margin / c.scale, 1e-3);
        EXPECT_FLOAT_EQ(DesignSpace::toPoints({10, 0}).x, 10 * c.scale);
    }
    director.setWinSize(saved);
}

}  // namespace
