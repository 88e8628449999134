#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Drawn last among a scroll view's children: ends the clipping the scroll view began in its own
// draw, so whatever is drawn after the scroll view is not cut.
class ScrollClipEnd : public Node {
public:
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace engine
