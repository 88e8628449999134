#pragma once

#include <array>

#include "engine/base/Geometry.h"
#include "engine/scene/DrawNode.h"

// A filled rectangle: the veil that dims or whitens the screen behind dialogs and lists.
class RectPolygon : public engine::DrawNode {
public:
    static engine::Ref<RectPolygon> create();
    RectPolygon();

    // Covers the 2:3 canvas and 250 pixels more above and below, and the whole window on a phone
    // taller than that. alpha is a fraction (0-1).
    void drawFullRect(float alpha, engine::Color3B color);

    const std::array<engine::Vec2, 4>& corners() const { return corners_; }

private:
    std::array<engine::Vec2, 4> corners_;
};
