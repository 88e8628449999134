/*
 * Stretches parts of pictures and keeps the results under picture serial, source rectangle and
 * drawn size. A request looks for a kept result first; on a miss the texture is locked, a pixel
 * block taken, the part stretched into it and the result filed, one at a time or as a batch.
 * Blocks pass between scaled parts and a spare list within a frame, while bytes_ counts those of
 * filed parts. Frame stamps decide what is dropped, so endFrame belongs after a frame's draws;
 * until sizeFor is called the budget is zero and no scaled pixels are filed.
 */
#include "engine/render/RendererStretchCache.h"

#include <SDL.h>

#include <algorithm>
#include <functional>

#include "engine/base/SideBySide.h"
#include "engine/render/RendererSpans.h"

namespace engine {

namespace {
// The budget in frames' worth of pixels (a background, what is drawn over it), and the least.
// A full hiring floor of the large set keeps about five: its 33 students alone are three and a
// half, and one whose breath changes its size is kept at both sizes until the frame ends.
constexpr std::size_t kFrames = 6;
constexpr std::size_t kLeast = 512 << 10;

// The first pixel is read before the loops, so w and h must be at least 1. A false result still
// leaves that pixel's value in colour.
bool isOneColour(const void* pixels, int w, int h, int pitch, uint32_t& colour) {
    colour = *static_cast<const uint32_t*>(pixels);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels) +
                                                            static_cast<long>(y) * pitch);
        for (int x = 0; x < w; ++x) {
            if (row[x] != colour)
                return false;
        }
    }
    return true;
}
}  // namespace

RendererStretchCache::~RendererStretchCache() {
    clear();
}

std::size_t RendererStretchCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<uintptr_t>()(k.texture);
    for (int v : {k.x, k.y, k.w, k.h, k.toW, k.toH})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

// Zero user data means not numbered yet, so the counter is raised before use and the first serial
// is 1. The number lives in the texture's user data, so nothing else may store there.
uintptr_t RendererStretchCache::serialOf(SDL_Texture* texture) {
    static uintptr_t counter = 0;
    auto serial = reinterpret_cast<uintptr_t>(SDL_GetTextureUserData(texture));
    if (serial == 0) {
        serial = ++counter;
        SDL_SetTextureUserData(texture, reinterpret_cast<void*>(serial));
    }
    return serial;
}

void RendererStretchCache::sizeFor(int w, int h) {
    // For 800 x 600 this is 6 * 480000 * 4 = 11520000 bytes; the least wins only for frames of
    // 21845 pixels or fewer.
    budget_ = std::max(kLeast, kFrames * static_cast<std::size_t>(w) * h * 4);
}

std::size_t RendererStretchCache::capacityFor(int w, int h) {
    std::size_t pixels = static_cast<std::size_t>(w) * h;
    // A part of 100 x 100 gets 10625 pixels, enough for 103 x 103 (10609) without a new block.
    return pixels + pixels / 16;
}

SDL_Surface* RendererStretchCache::blockFor(int w, int h, std::size_t& capacity) {
    std::size_t needed = static_cast<std::size_t>(w) * h;
    auto best = spares_.end();
    for (auto it = spares_.begin(); it != spares_.end(); ++it) {
        // The tightest spare wins, and none over twice the need, so a small part does not tie up a
        // large block: 10000 pixels take a spare of 10000 to 20000.
        if (it->capacity >= needed && it->capacity <= 2 * needed &&
            (best == spares_.end() || it->capacity < best->capacity))
            best = it;
    }
    Block block{};
    if (best != spares_.end()) {
        block = *best;
        spares_.erase(best);
    } else {
        if (!spares_.empty()) {
            // None fits: one goes before the new block comes, so the frame holds no more.
            delete[] spares_.back().pixels;
            spares_.pop_back();
        }
        block = {new uint32_t[capacityFor(w, h)], capacityFor(w, h)};
    }
    // The surface only borrows the block: SDL_FreeSurface leaves it alone, so spare can take the
    // pointer back, and the block has to be deleted separately.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(block.pixels, w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        delete[] block.pixels;
        return nullptr;
    }
    capacity = block.capacity;
    return surface;
}

void RendererStretchCache::spare(Scaled& scaled) {
    if (!scaled.pixels)
        return;
    spares_.push_back({static_cast<uint32_t*>(scaled.pixels->pixels), scaled.capacity});
    SDL_FreeSurface(scaled.pixels);
    scaled.pixels = nullptr;
}

void RendererStretchCache::freeSpares() {
    for (Block& block : spares_)
        delete[] block.pixels;
    spares_.clear();
}

std::size_t RendererStretchCache::shapeOf(const Part& part, int w, int h) {
    return KeyHash()({0, part.x, part.y, part.w, part.h, w, h});
}

const RendererStretchCache::Scaled* RendererStretchCache::find(uintptr_t picture, const Part& part,
                                                               int w, int h) {
    auto found = scaled_.find({picture, part.x, part.y, part.w, part.h, w, h});
    if (found == scaled_.end())
        return nullptr;
    found->second.frame = frame_;
    return &found->second;
}

const RendererStretchCache::Scaled* RendererStretchCache::get(uintptr_t picture,
                                                              SDL_Texture* texture,
                                                              const Part& part, int w, int h) {
    if (const Scaled* kept = find(picture, part, w, h))
        return kept;
    Key key{picture, part.x, part.y, part.w, part.h, w, h};
    int tw = 0, th = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 ||
        SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0)
        return nullptr;
    Scaled plain;
    plain.frame = frame_;
    // A picture of one colour scales to that colour at any size: nothing is scaled (a veil
    // stretched over a large frame and past it would take tens of megabytes for a moment).
    plain.oneColour = isOneColour(pixels, tw, th, pitch, plain.colour);
    // The test covers the whole picture, not just the part, so the answer holds for any part of
    // it; no block is taken and bytes_ does not change.
    if (plain.oneColour) {
        SDL_UnlockTexture(texture);
        return &scaled_.emplace(key, plain).first->second;
    }
    Scaling scaling;
    scaling.key = key;
    if (startScaling(scaling, pixels, tw, th, pitch))
        scaling.run();
    // Null when startScaling failed, which SDL_FreeSurface accepts. The surface lies over the
    // locked pixels, so it goes before the unlock.
    SDL_FreeSurface(scaling.whole);
    SDL_UnlockTexture(texture);
    if (!scaling.ok) {
        spare(scaling.made);
        return nullptr;
    }
    return keep(key, std::move(scaling.made), true);
}

void RendererStretchCache::scaleTogether(const std::vector<Wanted>& wanted) {
    struct Locked {
        SDL_Texture* texture;
        void* pixels;
        int w, h, pitch;
    };
    std::vector<Locked> locked;
    std::vector<Scaling> scalings;
    for (const Wanted& want : wanted) {
        Key key{want.picture, want.part.x, want.part.y, want.part.w, want.part.h, want.w, want.h};
        // A key wanted twice is scaled once: a second emplace under it would be refused, and its
        // block lost while still counted in bytes_.
        if (scaled_.count(key) > 0 ||
            std::any_of(scalings.begin(), scalings.end(),
                        [&key](const Scaling& s) { return s.key == key; }))
            continue;
        auto in = std::find_if(locked.begin(), locked.end(),
                               [&want](const Locked& l) { return l.texture == want.texture; });
        if (in == locked.end()) {
            Locked l{want.texture, nullptr, 0, 0, 0};
            if (SDL_QueryTexture(want.texture, nullptr, nullptr, &l.w, &l.h) != 0 ||
                SDL_LockTexture(want.texture, nullptr, &l.pixels, &l.pitch) != 0)
                continue;
            in = locked.insert(locked.end(), l);
        }
        uint32_t colour = 0;
        Scaling scaling;
        scaling.key = key;
        // A picture of one colour is left to get, which scales nothing.
        if (!isOneColour(in->pixels, in->w, in->h, in->pitch, colour) &&
            startScaling(scaling, in->pixels, in->w, in->h, in->pitch))
            scalings.push_back(std::move(scaling));
    }
    // Blocks are taken and textures locked before this, and scaled_, spares_ and bytes_ change
    // only after it, so run needs nothing but its own Scaling and the pixels it reads.
    runSideBySide(scalings.size(), [&scalings](std::size_t i) { scalings[i].run(); });
    for (Locked& l : locked)
        SDL_UnlockTexture(l.texture);
    for (Scaling& scaling : scalings) {
        SDL_FreeSurface(scaling.whole);
        if (scaling.ok)
            keep(scaling.key, std::move(scaling.made), false);
        else
            spare(scaling.made);
    }
}

bool RendererStretchCache::startScaling(Scaling& scaling, const void* pixels, int tw, int th,
                                        int pitch) {
    scaling.made.frame = frame_;
    // The whole picture, so the scaling reads exactly what SDL's reads.
    scaling.whole = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(pixels), tw, th, 32, pitch,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (scaling.whole)
        scaling.made.pixels = blockFor(scaling.key.toW, scaling.key.toH, scaling.made.capacity);
    if (scaling.made.pixels)
        return true;
    SDL_FreeSurface(scaling.whole);
    scaling.whole = nullptr;
    return false;
}

void RendererStretchCache::Scaling::run() {
    SDL_Rect from{key.x, key.y, key.w, key.h};
    SDL_Surface* out = made.pixels;
    ok = SDL_SoftStretchLinear(whole, &from, out, nullptr) == 0;
    if (!ok)
        return;
    // A part can be one colour though its picture is not, such as an empty corner of a drawing.
    made.oneColour = isOneColour(out->pixels, out->w, out->h, out->pitch, made.colour);
    if (!made.oneColour && RendererSpans::fits(out->w))
        made.runs = RendererRaster::Runs::of({static_cast<uint32_t*>(out->pixels), out->pitch / 4},
                                             out->w, out->h);
}

const RendererStretchCache::Scaled* RendererStretchCache::keep(const Key& key, Scaled made,
                                                               bool mayPass) {
    // Counts the block's full capacity, not w * h, and must match what letGoOfUndrawn subtracts.
    std::size_t size = made.capacity * 4;
    if (made.oneColour) {
        // spare sets pixels to null, which later tells letGoOfUndrawn that this entry was never
        // counted.
        spare(made);
    } else if (bytes_ + size > budget_) {
        // passing_ gives up its old block before it is overwritten; a part from scaleTogether
        // gives up its own and is scaled again when get asks for it.
        spare(mayPass ? passing_ : made);
        if (!mayPass)
            return nullptr;
        // Past the budget: it serves this draw only.
        passing_ = std::move(made);
        return &passing_;
    } else {
        bytes_ += size;
    }
    return &scaled_.emplace(key, std::move(made)).first->second;
}

void RendererStretchCache::endFrame() {
    // Letting go puts blocks among the spares, so freeing those comes second, and the frame number
    // rises last because undrawn is judged against it.
    letGoOfUndrawn();
    freeSpares();
    ++frame_;
}

void RendererStretchCache::letGoOfUndrawn() {
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        if (it->second.pixels)
            bytes_ -= it->second.capacity * 4;
        spare(it->second);
        it = scaled_.erase(it);
    }
}

void RendererStretchCache::clear() {
    for (auto& [key, scaled] : scaled_)
        spare(scaled);
    scaled_.clear();
    bytes_ = 0;
    // passing_ is outside scaled_ and was never counted in bytes_, so its block is handed over
    // separately, before freeSpares deletes them all.
    spare(passing_);
    passing_ = {};
    freeSpares();
}

}  // namespace engine
