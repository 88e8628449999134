#pragma once

#include "engine/scene/Layer.h"

// The translucent base of most views. It draws nothing itself; the opacity it is given reaches
// every direct child with an opacity (and, through child AlphaLayers, their children), so a fade
// run on a view fades all of it. It starts empty (0 x 0) with its anchor at the top-left corner,
// honoured, so an unplaced view lays its children out from the parent's origin.
class AlphaLayer : public engine::Layer {
public:
    static engine::Ref<AlphaLayer> create();
    AlphaLayer();

    bool hasColorProtocol() const override { return true; }
    // The same value for every child, not a product: the last value set wins.
    void setOpacity(int opacity) override;
};
