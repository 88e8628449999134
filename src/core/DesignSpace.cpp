/*
 * Converts between design units and window points with one factor taken from the window's width,
 * read afresh on each call so that no stale scale is kept.
 */
#include "src/core/DesignSpace.h"

#include "engine/core/Director.h"

float DesignSpace::scale() {
    // A window 640 points wide gives 2, so design (10, 20) becomes points (20, 40).
    return engine::Director::shared().winSize().width / kWidth;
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
