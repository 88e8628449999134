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

    // The view fades as a whole; its backdrop keeps its own share of the view's opacity, so the
    // game stays dimmed, not blacked out, behind a view that faded in.
    void setOpacity(int opacity) override;

    void onExit() override;

private:
    engine::Node* backdrop_ = nullptr;
    int backdropOpacity_ = 255;
};
