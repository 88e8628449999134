/*
 * Anchors the layer at its top-left corner and hands each opacity it receives on to its direct
 * children, skipping those without a colour protocol.
 */
#include "src/ui/AlphaLayer.h"

engine::Ref<AlphaLayer> AlphaLayer::create() {
    return engine::make<AlphaLayer>();
}

AlphaLayer::AlphaLayer() {
    setAnchorPoint({0, 1});
    setIgnoreAnchorPointForPosition(false);
    setContentSize({0, 0});
}

void AlphaLayer::setOpacity(int opacity) {
    engine::Node::setOpacity(opacity);
    for (const auto& child : children()) {
        if (child->hasColorProtocol())
            child->setOpacity(opacity);
    }
}
