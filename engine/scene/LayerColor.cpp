/*
 * Fills the layer's content box with its current colour and opacity, read afresh at each draw.
 */
#include "engine/scene/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

Ref<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    Ref<LayerColor> layer = make<LayerColor>();
    layer->setColor({color.r, color.g, color.b});
    // Alpha is kept as the node's opacity and joined to the colour again in draw().
    layer->setOpacity(color.a);
    layer->setContentSize({width, height});
    return layer;
}

Ref<LayerColor> LayerColor::create(Color4B color) {
    Size window = Director::shared().winSize();
    return create(color, window.width, window.height);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Size size = contentSize();
    Color3B c = color();
    Color4B fill{c.r, c.g, c.b, static_cast<uint8_t>(opacity())};
    // Corners are in the layer's own space, so nodeToWorld supplies its position, scale and
    // rotation.
    renderer.drawPolygon({{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}},
                         nodeToWorld, fill);
}

}  // namespace engine
