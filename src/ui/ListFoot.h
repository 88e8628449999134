#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

// The foot of a list that fills the screen: one row of buttons on a band of its own, just above
// the banner area. A list ends at the band's top, so no row lies under the foot's buttons.
class ListFoot {
public:
    // Heights above the bottom edge of the screen, in design units.
    static constexpr float kBottom = 50;
    static constexpr float kHeight = 52;
    static constexpr float kTop = kBottom + kHeight;
    static constexpr float kMiddle = kBottom + kHeight / 2;
    static constexpr float kButtonHeight = 36;
    // The close button at the right end of the row.
    static constexpr engine::Vec2 kCloseSize{92, 36};
    static constexpr float kCloseX = 268;

    // The band under the foot's buttons, on a panel whose own y of the screen's bottom edge is
    // screenBottom.
    static void addBand(engine::Node* panel, float screenBottom);
    // Centres a one-item menu on the row's middle at x.
    static void place(engine::Node* button, float x, float screenBottom);
};
