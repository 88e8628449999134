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
    // Takes ownership of an RGBA surface.
    static Ref<Texture> fromSurface(SDL_Surface* surface, const std::string& path);
    // Takes ownership of an RGBA surface decoded from the file at fullPath, and notes whether
    // the picture is opaque (known when the file has no alpha channel, else read off its pixels).
    static Ref<Texture> fromFile(SDL_Surface* surface, const std::string& path,
                                 const std::string& fullPath, bool withoutAlpha);
    // A visible stand-in for a picture that could not be loaded: a magenta box with the name.
    static Ref<Texture> placeholder(const std::string& path);
    ~Texture() override;

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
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
    std::string path_;
    std::string fullPath_;
    bool placeholder_ = false;
    bool opaque_ = false;
};

}  // namespace engine
