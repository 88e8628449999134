#pragma once

#include "src/ui/AlphaLayer.h"

// The base of the company screen's modal windows: from its construction it claims every touch at
// the menus' priority, so whatever lies behind it does not respond, while its own buttons
// (registered later, when they enter the scene) do. It lets go when it closes or leaves.
class TouchClaimLayer : public AlphaLayer {
public:
    TouchClaimLayer();

    void releaseTouches();
    // A black picture behind the window, reaching past every edge of the screen wherever the
    // view is placed.
    void addBackdrop(int opacity);

    bool onTouchBegan(engine::Touch& touch) override;
    void onExit() override;
};
