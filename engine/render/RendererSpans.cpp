/*
 * Finds a texture's runs by its serial rather than its address, and locks the pixels to work the
 * runs out only when none are kept.
 */
#include "engine/render/RendererSpans.h"

#include <SDL.h>

#include "engine/render/RendererStretchCache.h"

namespace engine {

namespace {
// Pictures long gone leave their runs behind; past this many, all are found again.
constexpr std::size_t kMostPictures = 512;
}  // namespace

const RendererRaster::Runs* RendererSpans::of(SDL_Texture* texture) {
    uintptr_t serial = RendererStretchCache::serialOf(texture);
    auto found = spans_.find(serial);
    if (found != spans_.end())
        return &found->second;
    int w = 0, h = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || !fits(w) ||
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return nullptr;
    RendererRaster::Runs runs =
        RendererRaster::Runs::of({static_cast<uint32_t*>(pixels), pitch / 4}, w, h);
    SDL_UnlockTexture(texture);
    // Clearing ends the life of runs returned by earlier calls, so a caller must be done with them
    // before asking for another texture's.
    if (spans_.size() >= kMostPictures)
        spans_.clear();
    return &spans_.emplace(serial, std::move(runs)).first->second;
}

}  // namespace engine
