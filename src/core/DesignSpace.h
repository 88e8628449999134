#pragma once

#include "engine/base/Geometry.h"

// Design units: 320 across the window, x from the left, y from the bottom, one scale for both
// axes. The one place that turns them into window points and back (views, the script driver's
// taps, the dump).
class DesignSpace {
public:
    static constexpr float kWidth = 320;

    // Window points per design unit on the Director's window.
    static float scale();
    static engine::Vec2 toPoints(engine::Vec2 design);
    static engine::Vec2 toDesign(engine::Vec2 points);
    static engine::Rect toDesign(const engine::Rect& points);
};
