#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// A picture, its pixels held once. A picture read from a file is decoded only when a renderer
// first draws it, straight into that renderer's copy, and no other pixels of it are kept; should
// another renderer ask for it later, the file is read again. Text and stand-ins have no file to
// read again, so they keep their pixels. A font page may be held at 8 bits instead, its alpha
// alone, and a picture of a part of it makes its copy from that.
class Texture : public Object {
public:
    // Takes ownership of an RGBA surface. scale is its pixels per base-set pixel (2 for a
    // picture of the large set), so that its size reads as its base twin's.
    static Ref<Texture> fromSurface(SDL_Surface* surface, const std::string& path, int scale = 1);
    // The PNG file at fullPath, of the size its header declares, decoded on first draw. A file
    // that cannot be decoded then is drawn as a stand-in of that size, with one log line. opaque:
    // the header says the file has no transparency to give.
    static Ref<Texture> fromFile(const std::string& path, const std::string& fullPath, int width,
                                 int height, int scale, bool opaque = false);
    // A visible stand-in for a picture that could not be loaded: a magenta box with the name.
    static Ref<Texture> placeholder(const std::string& path);
    ~Texture() override;

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    int scale() const { return scale_; }
    // The size in base-set pixels: what sprites measure and cut texture rects in.
    Size size() const {
        return {static_cast<float>(width_) / scale_, static_cast<float>(height_) / scale_};
    }
    const std::string& path() const { return path_; }
    bool isPlaceholder() const { return placeholder_; }
    // Every pixel fully covers what is under it: drawn untinted, it is copied, not blended. Known
    // for a picture read from a file before it is decoded where its header says it has no
    // transparency, else once it has been decoded (drawn).
    bool isOpaque() const { return opaque_; }
    // A picture read from a file that the renderer with this id has not decoded yet (nor let go
    // of): it is decoded when drawn, and until then what is known of it is its size and, from its
    // header, whether it is opaque.
    bool awaitsDecoding(unsigned rendererId) const {
        return !fullPath_.empty() && !resting_ && needsDecodingFor(rendererId);
    }
    // The pixels held in memory: a text's or a stand-in's. A picture read from a file has none.
    SDL_Surface* surface() const { return surface_; }
    // The copy for the renderer with this id, made on first use. A renderer takes its copies
    // with it when it goes, so a copy is only ever freed here while its renderer lives.
    SDL_Texture* forRenderer(SDL_Renderer* renderer, unsigned rendererId);
    // Whether the renderer with this id has a copy of the picture now.
    bool hasCopyFor(unsigned rendererId) const { return texture_ && owner_ == rendererId; }
    // Makes the copies of those pictures read from files that the renderer has no copy of yet,
    // decoding them side by side on a few threads (one after another in the page, which has
    // one thread). Main thread only, like every other call.
    static void decodeTogether(const std::vector<Texture*>& pictures, SDL_Renderer* renderer,
                               unsigned rendererId);

    // A font page: white wherever it shows, so that a software renderer may hold it at 8 bits a
    // pixel, its alpha alone (whether it is white is found when it is decoded). The cache says
    // so of every font page before it is drawn.
    void mayHoldAlphaAlone() { alpha_ = Alpha::Maybe; }
    // Whether the page is held at 8 bits, decoded so on the first ask: never for another
    // picture, nor for a page with colours (held whole, as any picture is).
    bool holdsAlphaAlone();
    // A picture of the part (x, y, w, h in pixels) of a page held at 8 bits: when drawn, its
    // copy is made from the page's alpha, the very pixels the page has there.
    static Ref<Texture> partOf(const Ref<Texture>& page, int x, int y, int w, int h);

    // A number no other picture ever had, even at the same address: what a renderer files the
    // copies it scaled of the picture under.
    uintptr_t serial() const { return serial_; }
    // The renderer drew the picture scaled, at the shape numbered (its part and drawn size),
    // from a scaled copy it keeps.
    void drewScaledAs(std::size_t shape);
    // The renderer needed the picture's own pixels for a draw: its copy is kept from now on.
    void drewFromCopy() { keepsCopy_ = true; }
    // Lets go of the renderer's copy of a picture read from a file (or a part of a page held at
    // 8 bits) and only ever drawn at one shape, from a scaled copy: the renderer draws it from
    // that, and the file is decoded again should the copy be asked for. Its size and opacity stay
    // known.
    void rest(unsigned rendererId);
    // Whether the picture has let go of its copy for that renderer, and can be drawn only from
    // the renderer's scaled copy or by making its copy again.
    bool isRestingFor(unsigned rendererId) const { return resting_ && owner_ == rendererId; }

private:
    // One picture being decoded into the renderer's locked copy.
    struct Decoding {
        Texture* picture = nullptr;
        SDL_Texture* copy = nullptr;
        std::unique_ptr<unsigned char[]> own;  // the pixels, where they are not the copy's
        void* pixels = nullptr;
        int pitch = 0;
        bool alphaOnly = false;  // a page decoded at 8 bits, into its own buffer
        bool decoded = false;
        std::string error;
        // The decode itself: touches nothing but this and the picture's opacity, so it may run
        // on any thread.
        void run();
    };

    enum class Alpha { Never, Maybe, Held };

    bool needsDecodingFor(unsigned rendererId) const;
    // Whether the page is to be decoded at 8 bits for that renderer rather than whole.
    bool wantsAlphaFor(SDL_Renderer* renderer) const;
    // Writes the page's pixels of a part, as ARGB8888 rows pitch bytes apart.
    void expandAlpha(int x, int y, int w, int h, void* pixels, int pitch) const;
    std::size_t alphaBytes() const { return static_cast<std::size_t>(width_) * height_; }
    // A new copy for the renderer, locked for the pixels to be written; false (and logged once)
    // when the renderer has no room for it.
    bool startDecoding(SDL_Renderer* renderer, unsigned rendererId, Decoding& decoding);
    // Back on the main thread: the copy is the renderer's, or the picture becomes a stand-in.
    void finishDecoding(Decoding& decoding);
    // After a failed decode: a stand-in of the picture's size, kept like a text's pixels.
    void becomePlaceholder(const std::string& reason);

    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    unsigned owner_ = 0;
    int width_ = 0;
    int height_ = 0;
    int scale_ = 1;
    std::string path_;
    std::string fullPath_;
    bool placeholder_ = false;
    bool opaque_ = false;
    uintptr_t serial_ = 0;
    std::optional<std::size_t> shape_;
    bool keepsCopy_ = false;
    bool resting_ = false;
    Alpha alpha_ = Alpha::Never;
    // A page held at 8 bits: each pixel's alpha, then a bit for each telling which of the two
    // colours of clear pixels it has, when clear.
    std::unique_ptr<unsigned char[]> alphaPixels_;
    uint32_t clear_[2] = {0, 0};
    // Of a part of a page: the page and where the part lies on it.
    Ref<Texture> page_;
    int partX_ = 0;
    int partY_ = 0;
};

}  // namespace engine
