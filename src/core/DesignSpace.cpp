/*
 * Derives each conversion from the window size read on that call, so nothing is cached. toPoints
 * and toDesign only scale; the world variants also add or take off the horizontal margin.
 */
#include "src/core/DesignSpace.h"

#include <algorithm>

#include "engine/core/Director.h"

float DesignSpace::scale() {
    engine::Size win = engine::Director::shared().winSize();
    // A 768 x 1024 window gives min(2.4, 2.13) = 2.13, so margin() is (768 - 682.7) / 2 = 42.7.
    return std::min(win.width / kWidth, win.height / kHeight);
}

float DesignSpace::margin() {
    return (engine::Director::shared().winSize().width - kWidth * scale()) / 2;
}

engine::Vec2 DesignSpace::toPoints(engine::Vec2 design) {
    float s = scale();
    return {design.x * s, design.y * s};
}

engine::Vec2 DesignSpace::toDesign(engine::Vec2 points) {
    float s = scale();
    return {points.x / s, points.y / s};
}

engine::Rect DesignSpace::toDesign(const engine::Rect& points) {
    float s = scale();
    return {toDesign(points.origin), {points.size.width / s, points.size.height / s}};
}

engine::Vec2 DesignSpace::designToWorld(engine::Vec2 design) {
    engine::Vec2 p = toPoints(design);
    return {p.x + margin(), p.y};
}

engine::Vec2 DesignSpace::worldToDesign(engine::Vec2 world) {
    return toDesign(engine::Vec2{world.x - margin(), world.y});
}

engine::Rect DesignSpace::worldToDesign(const engine::Rect& world) {
    engine::Rect r = toDesign(world);
    // The size needs only the scale, but the origin must lose the margin too.
    r.origin = worldToDesign(world.origin);
    return r;
}
