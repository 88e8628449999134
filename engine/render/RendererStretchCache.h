#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/RendererRaster.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Parts of pictures drawn at another size, scaled the way SDL's software renderer scales them
// (linearly, the whole part to the whole drawn size), kept so a part drawn at the same size
// frame after frame (text from a font sheet of the large set, a background of the large set, a
// breathing student between two changes of size) is scaled once. What a frame did not draw is
// let go at its end, so the cache holds what is on screen, up to a budget sized by the frame
// (parts past it are scaled for their one draw); a scaled part of one colour keeps only that
// colour.
class RendererStretchCache {
public:
    struct Part {
        int x, y, w, h;
    };
    struct Scaled {
        SDL_Surface* pixels = nullptr;  // none when the whole part is one colour; on a block
        std::size_t capacity = 0;       // of this many pixels, held by the cache
        RendererRaster::Runs runs;      // of pixels, found as it is scaled
        uint32_t colour = 0;
        bool oneColour = false;
        unsigned long frame = 0;  // the last frame that drew it
    };

    RendererStretchCache() = default;
    RendererStretchCache(const RendererStretchCache&) = delete;
    RendererStretchCache& operator=(const RendererStretchCache&) = delete;
    ~RendererStretchCache();

    // The bytes of pixels kept at most: a few frames' worth for a frame of w x h.
    void sizeFor(int w, int h);
    // The pixels a part scaled to w x h is given: a few more than it needs, so that a breathing
    // student a pixel larger takes the block of its last size.
    static std::size_t capacityFor(int w, int h);
    // The part of the picture numbered picture (its serial) scaled to w x h, when it is kept;
    // else null. What is found is marked drawn by this frame.
    const Scaled* find(uintptr_t picture, const Part& part, int w, int h);
    // As find, else scaled from texture, the picture's pixels; null when they cannot be read. A
    // part past the budget is scaled for the one draw asking for it (kept only when it is one
    // colour): what is returned for it lasts until the next call.
    const Scaled* get(uintptr_t picture, SDL_Texture* texture, const Part& part, int w, int h);
    // A part of a picture (its serial and its pixels) wanted at a size.
    struct Wanted {
        uintptr_t picture;
        SDL_Texture* texture;
        Part part;
        int w, h;
    };
    // Scales side by side, as get would one by one, those of the parts a frame is about to
    // draw that are not kept yet (a floor of breathing students changing size at once); what
    // would pass the budget is left to get.
    void scaleTogether(const std::vector<Wanted>& wanted);
    // Whether what get returned stays until a frame does not draw it.
    bool isKept(const Scaled* scaled) const { return scaled != &passing_; }
    // A number for a part drawn at a size, the same for the same part at the same size.
    static std::size_t shapeOf(const Part& part, int w, int h);
    // Lets go of what the frame that ends did not draw, and of the blocks it did not take again.
    void endFrame();
    // Lets go of what the frame has not drawn (or found) so far.
    void letGoOfUndrawn();
    void clear();
    std::size_t bytes() const { return bytes_; }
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
    // One part being scaled: what it reads and writes is its own, so parts scale side by side.
    struct Scaling {
        Key key{};
        SDL_Surface* whole = nullptr;  // over the picture's pixels
        Scaled made;
        bool ok = false;
        void run();
    };
    // Ready to scale the part of a picture read from pixels: its block and a surface over the
    // picture; false when the picture is of one colour or its block cannot be had.
    bool startScaling(Scaling& scaling, const void* pixels, int tw, int th, int pitch);
    // What was scaled kept under its key (or, past the budget, as passing when it may pass).
    const Scaled* keep(const Key& key, Scaled made, bool mayPass);
    // A block of pixels for a part scaled to w x h: one let go of earlier in the frame when one
    // is large enough, else a new one (not cleared: the scaling writes every pixel).
    SDL_Surface* blockFor(int w, int h, std::size_t& capacity);
    // The scaled part's block, kept for a part scaled later in the frame.
    void spare(Scaled& scaled);
    void freeSpares();
    struct Block {
        uint32_t* pixels;
        std::size_t capacity;
    };
    std::vector<Block> spares_;
    std::unordered_map<Key, Scaled, KeyHash> scaled_;
    std::size_t bytes_ = 0;
    std::size_t budget_ = 0;
    unsigned long frame_ = 1;
    Scaled passing_;
};

}  // namespace engine
