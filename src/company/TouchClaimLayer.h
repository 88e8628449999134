#pragma once

#include "src/ui/ModalView.h"

// The base of the company screen's modal windows: from its construction it claims every touch at
// the menus' priority, so whatever lies behind it does not respond, while its own buttons
// (registered later, when they enter the scene) do. It lets go when it closes or leaves.
class TouchClaimLayer : public ModalView {
public:
    TouchClaimLayer();

    // A black picture behind the window, reaching past every edge of the screen wherever the
    // view is placed.
    void addBackdrop(int opacity);

    void onExit() override;
};
