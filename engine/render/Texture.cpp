/*
 * Carries a picture from its file, surface or font page to an SDL texture that a renderer can
 * draw. forRenderer makes one copy on demand and decodeTogether makes a batch; both pass through
 * startDecoding, Decoding::run and finishDecoding, in that order. The first and last of these deal
 * with the renderer and stay on the main thread, while the middle one may run elsewhere. texture_
 * and owner_ belong together, so a picture has one renderer's copy at a time. A failed decode
 * turns the picture into one backed by surface_, which is uploaded instead of decoded.
 */
#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/base/SideBySide.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
constexpr int kPlaceholderSide = 96;

// Whether every pixel of ARGB8888 rows is fully opaque.
bool hasNoTransparency(const void* pixels, int pitch, int width, int height) {
    const auto* row = static_cast<const Uint8*>(pixels);
    for (int y = 0; y < height; ++y, row += pitch) {
        const auto* pixel = reinterpret_cast<const Uint32*>(row);
        for (int x = 0; x < width; ++x) {
            // Alpha is the top byte of an ARGB8888 value: 0x80FFFFFF shifted down by 24 gives
            // 0x80, so that pixel ends the search.
            if ((pixel[x] >> 24) != 0xFF)
                return false;
        }
    }
    return true;
}

// A failed query counts as not software, which leads to the route through a separate buffer and
// needs no lock.
bool drawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// A magenta box with the picture's name, for a picture that cannot be shown.
SDL_Surface* placeholderSurface(const std::string& path, int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    // Leaves a 3 pixel border: 96 by 96 gives an inner box of 90 by 90. At 6 pixels or fewer on a
    // side nothing is left inside and the box stays all border.
    SDL_Rect inner{3, 3, width - 6, height - 6};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 120, 255, 255));
    // Without a slash find_last_of gives npos, and adding 1 wraps to 0, so the whole path is the
    // name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    FontLibrary::shared().drawText(s, name, 11, {0, 0, 0, 255}, std::max(width - 8, 1), 4, 4);
    return s;
}

// A renderer's copy of a picture, in the offscreen frame's format so drawing it converts nothing.
// A software renderer's copy can be locked (its pixels read and written where they lie, nothing
// copied), so pictures are decoded into it and the offscreen frame draws it its own faster way.
SDL_Texture* newCopy(SDL_Renderer* renderer, int width, int height) {
    return SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_ARGB8888,
        drawsInSoftware(renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width,
        height);
}

SDL_Texture* upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Surface* converted = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                                 ? surface
                                 : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted)
        return nullptr;
    SDL_Texture* texture = newCopy(renderer, converted->w, converted->h);
    if (texture)
        SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch);
    // Frees just the temporary conversion; the surface passed in still belongs to the caller.
    if (converted != surface)
        SDL_FreeSurface(converted);
    return texture;
}

// Counts from 1, so 0 remains the value of a picture not yet numbered. The counter has no lock, so
// pictures must be created on one thread.
uintptr_t nextSerial() {
    static uintptr_t counter = 0;
    return ++counter;
}
}  // namespace

Ref<Texture> Texture::fromSurface(SDL_Surface* surface, const std::string& path, int scale) {
    if (!surface)
        return nullptr;
    Ref<Texture> t = make<Texture>();
    t->serial_ = nextSerial();
    t->surface_ = surface;
    t->width_ = surface->w;
    t->height_ = surface->h;
    // size() divides by the scale, so zero and negative values become 1.
    t->scale_ = scale > 0 ? scale : 1;
    t->path_ = path;
    return t;
}

// Reads nothing. A non-empty fullPath_ with no surface_ is what later tells needsDecodingFor that
// there is work to do.
Ref<Texture> Texture::fromFile(const std::string& path, const std::string& fullPath, int width,
                               int height, int scale, bool opaque) {
    Ref<Texture> t = make<Texture>();
    t->serial_ = nextSerial();
    t->opaque_ = opaque;
    t->width_ = width;
    t->height_ = height;
    t->scale_ = scale > 0 ? scale : 1;
    t->path_ = path;
    t->fullPath_ = fullPath;
    return t;
}

// The reference to the page keeps its alpha alive as long as the part. The rectangle is not
// checked here, so it must lie inside the page, and the page must hold its alpha by the time the
// part is drawn.
Ref<Texture> Texture::partOf(const Ref<Texture>& page, int x, int y, int w, int h) {
    Ref<Texture> t = make<Texture>();
    t->serial_ = nextSerial();
    t->width_ = w;
    t->height_ = h;
    t->scale_ = page->scale_;
    t->path_ = page->path_;
    t->page_ = page;
    t->partX_ = x;
    t->partY_ = y;
    return t;
}

Ref<Texture> Texture::placeholder(const std::string& path) {
    Ref<Texture> t =
        fromSurface(placeholderSurface(path, kPlaceholderSide, kPlaceholderSide), path);
    if (t)
        t->placeholder_ = true;
    return t;
}

Texture::~Texture() {
    // A renderer that went took its copies with it.
    if (texture_ && Renderer::isAlive(owner_))
        SDL_DestroyTexture(texture_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::forRenderer(SDL_Renderer* renderer, unsigned rendererId) {
    if (texture_ && owner_ == rendererId)
        return texture_;
    if (needsDecodingFor(rendererId)) {
        Decoding decoding;
        if (startDecoding(renderer, rendererId, decoding)) {
            decoding.run();
            finishDecoding(decoding);
        }
        if (texture_ || !surface_)
            return texture_;
    }
    // The copy left at this point was made for another renderer, and asking by id avoids freeing
    // one that went with it.
    if (texture_ && Renderer::isAlive(owner_))
        SDL_DestroyTexture(texture_);
    texture_ = surface_ ? upload(renderer, surface_) : nullptr;
    owner_ = rendererId;
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    return texture_;
}

bool Texture::needsDecodingFor(unsigned rendererId) const {
    return (!fullPath_.empty() || page_) && !surface_ && !(texture_ && owner_ == rendererId);
}

// Maybe means permitted but not yet tried. After an attempt the state is Held or Never, so the
// page is not tried again.
bool Texture::wantsAlphaFor(SDL_Renderer* renderer) const {
    return alpha_ == Alpha::Maybe && !fullPath_.empty() && drawsInSoftware(renderer);
}

bool Texture::holdsAlphaAlone() {
    if (alpha_ == Alpha::Maybe && !fullPath_.empty()) {
        Decoding decoding;
        decoding.alphaOnly = true;
        // A null renderer is fine because the alpha-only branch of startDecoding returns before
        // using it.
        if (startDecoding(nullptr, 0, decoding)) {
            decoding.run();
            finishDecoding(decoding);
        }
    }
    return alpha_ == Alpha::Held;
}

void Texture::expandAlpha(int x, int y, int w, int h, void* pixels, int pitch) const {
    for (int row = 0; row < h; ++row) {
        const unsigned char* alpha =
            alphaPixels_.get() + static_cast<std::size_t>(y + row) * width_ + x;
        const unsigned char* second = alphaPixels_.get() + alphaBytes();
        std::size_t first = static_cast<std::size_t>(y + row) * width_ + x;
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) +
                                             static_cast<std::size_t>(row) * pitch);
        for (int column = 0; column < w; ++column) {
            // Bits are numbered across the whole page, with no padding between rows. On a page 10
            // wide, pixel 3 of row 2 is number 23: byte 2, bit 7.
            std::size_t at = first + column;
            // Alpha 0x80 becomes 0x80FFFFFF. A fully clear pixel takes its colour from clear_,
            // since scaling can blend it into its neighbours.
            to[column] = alpha[column] ? (Uint32{alpha[column]} << 24) | 0xFFFFFF
                                       : clear_[(second[at / 8] >> at % 8) & 1];
        }
    }
}

// A software renderer's texture is its pixels, so the picture is decoded into them and no other
// buffer is made, filled or copied. Any other renderer would keep a locked texture's buffer as
// long as the texture, holding the picture twice: there the pixels are decoded into a buffer of
// their own that goes once the texture has been given them.
bool Texture::startDecoding(SDL_Renderer* renderer, unsigned rendererId, Decoding& decoding) {
    if (decoding.alphaOnly) {
        decoding.picture = this;
        // One bit per pixel, rounded up to whole bytes: 10 pixels need 2 bytes after their 10
        // alpha bytes.
        std::size_t bits = (alphaBytes() + 7) / 8;
        alphaPixels_.reset(new (std::nothrow) unsigned char[alphaBytes() + bits]);
        if (alphaPixels_)
            std::fill_n(alphaPixels_.get() + alphaBytes(), bits, 0);
        // Without room for it the page is held whole.
        alpha_ = alphaPixels_ ? Alpha::Maybe : Alpha::Never;
        return alphaPixels_ != nullptr;
    }
    if (texture_ && Renderer::isAlive(owner_))
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    // Changed after the old copy is dealt with, because isAlive above must be asked about the
    // renderer that made that copy.
    owner_ = rendererId;
    resting_ = false;
    decoding.picture = this;
    bool software = drawsInSoftware(renderer);
    decoding.copy = newCopy(renderer, width_, height_);
    if (decoding.copy && !software) {
        decoding.pitch = width_ * 4;
        decoding.own.reset(new (std::nothrow)
                               Uint8[static_cast<std::size_t>(decoding.pitch) * height_]);
        decoding.pixels = decoding.own.get();
        if (decoding.pixels)
            return true;
    } else if (decoding.copy &&
               SDL_LockTexture(decoding.copy, nullptr, &decoding.pixels, &decoding.pitch) == 0) {
        return true;
    }
    Log::once("no-room:" + path_,
              "picture " + path_ + ": the renderer has no room for it (" + SDL_GetError() + ")");
    // texture_ is still null, so nothing else refers to this copy. The picture keeps its file path
    // and can be tried again on a later draw.
    if (decoding.copy)
        SDL_DestroyTexture(decoding.copy);
    return false;
}

void Texture::Decoding::run() {
    Texture& t = *picture;
    if (alphaOnly) {
        decoded = PngFile::decodeAlpha(t.fullPath_, t.width_, t.height_, t.alphaPixels_.get(),
                                       t.alphaPixels_.get() + t.alphaBytes(), t.clear_);
        return;
    }
    bool withoutAlpha = false;
    if (t.page_)
        t.page_->expandAlpha(t.partX_, t.partY_, t.width_, t.height_, pixels, pitch);
    // A part was already filled in from its page, so no file is read and it counts as decoded.
    decoded = t.page_ ||
              PngFile::decode(t.fullPath_, t.width_, t.height_, pixels, pitch, withoutAlpha, error);
    if (decoded)
        t.opaque_ = withoutAlpha || hasNoTransparency(pixels, pitch, t.width_, t.height_);
}

void Texture::finishDecoding(Decoding& decoding) {
    if (decoding.alphaOnly) {
        // A page with colours, or one that cannot be read, is held whole, as before.
        alpha_ = decoding.decoded ? Alpha::Held : Alpha::Never;
        if (!decoding.decoded)
            alphaPixels_.reset();
        return;
    }
    // No buffer of its own means the copy is locked, and it must be unlocked even when the decode
    // failed.
    if (!decoding.own)
        SDL_UnlockTexture(decoding.copy);
    else if (decoding.decoded)
        decoding.decoded =
            SDL_UpdateTexture(decoding.copy, nullptr, decoding.pixels, decoding.pitch) == 0;
    decoding.own.reset();
    if (!decoding.decoded) {
        SDL_DestroyTexture(decoding.copy);
        becomePlaceholder(decoding.error);
        return;
    }
    // Set last, so hasCopyFor stays false until the pixels are in place.
    texture_ = decoding.copy;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
}

void Texture::decodeTogether(const std::vector<Texture*>& pictures, SDL_Renderer* renderer,
                             unsigned rendererId) {
    std::vector<Texture*> wanted;
    bool software = drawsInSoftware(renderer);
    for (Texture* t : pictures) {
        // A page held at 8 bits is drawn from pictures of its parts, made as they are drawn.
        bool heldAsAlpha = t && software && t->alpha_ == Alpha::Held;
        if (t && !heldAsAlpha && (t->wantsAlphaFor(renderer) || t->needsDecodingFor(rendererId)))
            wanted.push_back(t);
    }
    // Sorting by address puts repeats side by side for unique to drop. A picture started twice
    // would lose its first copy while that decoding still pointed at it.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::vector<Decoding> decodings(wanted.size());
    std::size_t started = 0;
    for (Texture* t : wanted) {
        decodings[started].alphaOnly = t->wantsAlphaFor(renderer);
        // A failed start leaves its slot for the next picture: if the second of three fails, the
        // third takes slot 1 and two decodings remain.
        if (t->startDecoding(renderer, rendererId, decodings[started]))
            ++started;
        else
            decodings[started] = Decoding{};
    }
    decodings.resize(started);
    // The largest first, so that no thread is left with a big one at the end.
    std::sort(decodings.begin(), decodings.end(), [](const Decoding& a, const Decoding& b) {
        return a.picture->width_ * a.picture->height_ > b.picture->width_ * b.picture->height_;
    });
    // The loop below reads what these runs wrote, so all of them must be over when this returns.
    runSideBySide(decodings.size(), [&decodings](std::size_t i) { decodings[i].run(); });
    for (Decoding& decoding : decodings)
        decoding.picture->finishDecoding(decoding);
}

void Texture::drewScaledAs(std::size_t shape) {
    // Shape 5 twice changes nothing, but 5 and then 7 keeps the copy for good. The first shape has
    // nothing to differ from.
    if (shape_ && *shape_ != shape)
        keepsCopy_ = true;
    shape_ = shape;
}

// Pictures backed by a surface are left alone, as are copies of another renderer. There is no
// isAlive test, so the renderer with this id must still exist. owner_ stays set for isRestingFor,
// and the next startDecoding ends the rest.
void Texture::rest(unsigned rendererId) {
    if (keepsCopy_ || !texture_ || owner_ != rendererId || (fullPath_.empty() && !page_) ||
        surface_)
        return;
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    resting_ = true;
}

void Texture::becomePlaceholder(const std::string& reason) {
    Log::once("unreadable:" + path_, "picture unreadable: " + path_ + " (" + reason + ")");
    surface_ = placeholderSurface(path_, width_, height_);
    fullPath_.clear();
    placeholder_ = true;
    opaque_ = false;
}

}  // namespace engine
