#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RendererRaster.h"

struct SDL_Texture;

namespace engine {

// Where the pixels that are not clear lie in each row of a picture drawn at its own size,
// found once, so that blending it does not even read the clear around them (most of a
// character picture).
class RendererSpans {
public:
    // The texture's rows' spans; null when its pixels cannot be read.
    const RendererRaster::Span* of(SDL_Texture* texture);

private:
    std::unordered_map<uintptr_t, std::vector<RendererRaster::Span>> spans_;
};

}  // namespace engine
