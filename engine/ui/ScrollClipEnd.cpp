/*
 * Draws nothing; pops one clip, so a push must precede it.
 */
#include "engine/ui/ScrollClipEnd.h"

#include "engine/render/Renderer.h"

namespace engine {

void ScrollClipEnd::draw(Renderer& renderer, const AffineTransform&) {
    renderer.popClip();
}

}  // namespace engine
