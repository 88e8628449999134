#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/RendererRaster.h"

struct SDL_Texture;

namespace engine {

// Where the pixels that are clear, opaque or neither lie in each row of a picture drawn at its
// own size, found once, so that blending it does not even read the clear (most of a character
// picture) and copies what is opaque.
class RendererSpans {
public:
    // The texture's rows' runs; null when its pixels cannot be read.
    const RendererRaster::Runs* of(SDL_Texture* texture);
    // Whether runs can be told for a picture this wide.
    static bool fits(int w) { return w <= UINT16_MAX; }

private:
    std::unordered_map<uintptr_t, RendererRaster::Runs> spans_;
};

}  // namespace engine
