/*
 * Scans a texture's pixels once for the stretch of each row that is not clear, and keeps the
 * result under the texture's serial number, so that later calls are a lookup. A returned pointer
 * holds only until the map is emptied to make room.
 */
#include "engine/render/RendererSpans.h"

#include <SDL.h>

#include "engine/render/RendererStretchCache.h"

namespace engine {

namespace {
// Pictures long gone leave their spans behind; past this many, all are found again.
constexpr std::size_t kMostPictures = 512;
}  // namespace

const RendererRaster::Span* RendererSpans::of(SDL_Texture* texture) {
    uintptr_t serial = RendererStretchCache::serialOf(texture);
    auto found = spans_.find(serial);
    if (found != spans_.end())
        return found->second.data();
    int w = 0, h = 0;
    void* pixels = nullptr;
    int pitch = 0;
    // Span stores 16-bit columns, so a wider picture is refused before anything is locked.
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0 || w > UINT16_MAX ||
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return nullptr;
    std::vector<RendererRaster::Span> rows(static_cast<std::size_t>(h), {0, 0});
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) +
                                                            static_cast<long>(y) * pitch);
        int first = 0, last = w;
        while (first < w && (row[first] >> 24) == 0)
            ++first;
        while (last > first && (row[last - 1] >> 24) == 0)
            --last;
        // Alpha only in columns 2 to 4 gives {2, 5}. A wholly clear row ends with first == w and
        // keeps {0, 0}.
        if (first < last)
            rows[y] = {static_cast<uint16_t>(first), static_cast<uint16_t>(last)};
    }
    SDL_UnlockTexture(texture);
    if (spans_.size() >= kMostPictures)
        spans_.clear();
    return spans_.emplace(serial, std::move(rows)).first->second.data();
}

}  // namespace engine
