#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// A picture in memory, its pixels held once. A picture read from a file keeps its decoded pixels
// only until the renderer has made its own copy on first draw; should another renderer ask for
// it later, the file is read again. Text and stand-ins have no file to read again, so they keep
// their pixels.
class Texture : public Object {
public:
    // Takes ownership of an RGBA surface. scale is its pixels per base-set pixel (2 for a
    // picture of the large set), so that its size reads as its base twin's.
    static Ref<Texture> fromSurface(SDL_Surface* surface, const std::string& path, int scale = 1);
    // Takes ownership of an RGBA surface decoded from the file at fullPath, and notes whether
    // the picture is opaque (known when the file has no alpha channel, else read off its pixels).
    static Ref<Texture> fromFile(SDL_Surface* surface, const std::string& path,
                                 const std::string& fullPath, bool withoutAlpha, int scale);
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
    // Every pixel fully covers what is under it: drawn untinted, it is copied, not blended.
    bool isOpaque() const { return opaque_; }
    // The decoded pixels; none once a picture read from a file has been drawn.
    SDL_Surface* surface() const { return surface_; }
    // The copy for the renderer with this id, made on first use. A renderer takes its copies
    // with it when it goes, so a copy is only ever freed here while its renderer lives.
    SDL_Texture* forRenderer(SDL_Renderer* renderer, unsigned rendererId);

private:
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
};

}  // namespace engine
