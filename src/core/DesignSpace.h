#pragma once

#include "engine/base/Geometry.h"

// Design units: 320 across, x from the left, y from the bottom, one scale for both axes. The
// 320 units fill the window's width; on a window wider than 2:3 (a tablet, a desktop window at
// 3:4, a landscape browser) 480 units fill its height instead and the design stands centred,
// with a margin on either side. The one place that turns units into window points and back
// (views, the script driver's taps, the dump).
class DesignSpace {
public:
    static constexpr float kWidth = 320;
    static constexpr float kHeight = 480;

    // Window points per design unit on the Director's window.
    static float scale();
    // Window points from the window's left edge to the design's (0 up to 2:3).
    static float margin();
    // Inside the design (a view's size, a position in its parent): no margin.
    static engine::Vec2 toPoints(engine::Vec2 design);
    static engine::Vec2 toDesign(engine::Vec2 points);
    static engine::Rect toDesign(const engine::Rect& points);
    // Window points, as touches arrive and boxes are seen on the screen: the margin comes off.
    static engine::Vec2 designToWorld(engine::Vec2 design);
    static engine::Vec2 worldToDesign(engine::Vec2 world);
    static engine::Rect worldToDesign(const engine::Rect& world);
};
