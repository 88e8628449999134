#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Parts of pictures drawn at another size, scaled the way SDL's software renderer scales them
// (linearly, the whole part to the whole drawn size), kept so a part drawn at the same size
// frame after frame (text from a font sheet of the large set) is scaled once. It holds at most
// half a megabyte of pixels (more would only grow the heap), and a scaled part of one colour
// keeps only that colour.
class RendererStretchCache {
public:
    struct Part {
        int x, y, w, h;
    };
    struct Scaled {
        SDL_Surface* pixels = nullptr;  // none when the whole part is one colour, or too big
        uint32_t colour = 0;
        bool oneColour = false;
    };

    RendererStretchCache() = default;
    RendererStretchCache(const RendererStretchCache&) = delete;
    RendererStretchCache& operator=(const RendererStretchCache&) = delete;
    ~RendererStretchCache();

    // The part of the texture scaled to w x h; null when it cannot be read. A part too big to
    // keep is scaled for the one draw asking for it (kept only when it is one colour): what is
    // returned for it lasts until the next call.
    const Scaled* get(SDL_Texture* texture, const Part& part, int w, int h);
    void clear();
    // A number for the texture that no other texture ever had, even at the same address.
    static uintptr_t serialOf(SDL_Texture* texture);

private:
    struct Key {
        uintptr_t texture;
        int x, y, w, h, toW, toH;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    std::unordered_map<Key, Scaled, KeyHash> scaled_;
    std::size_t bytes_ = 0;
    Scaled passing_;
};

}  // namespace engine
