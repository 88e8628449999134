#pragma once

#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour. The colour's alpha becomes the layer's opacity, and setColor /
// setOpacity change the fill. A fully transparent one draws nothing but is still a layer: it
// holds children and, when touches are turned on, still takes them.
class LayerColor : public Layer {
public:
    static Ref<LayerColor> create(Color4B color, float width, float height);
    // Fills the window.
    static Ref<LayerColor> create(Color4B color);

    bool hasColorProtocol() const override { return true; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace engine
