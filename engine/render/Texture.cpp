#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
bool hasNoTransparency(const SDL_Surface* s) {
    const Uint32 alpha = s->format->Amask;
    if (s->format->BytesPerPixel != 4 || alpha == 0)
        return false;
    const auto* row = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y, row += s->pitch) {
        const auto* pixel = reinterpret_cast<const Uint32*>(row);
        for (int x = 0; x < s->w; ++x) {
            if ((pixel[x] & alpha) != alpha)
                return false;
        }
    }
    return true;
}

// The renderer's copy in the offscreen frame's format, so drawing it converts nothing. A
// software renderer's copy can be locked (its pixels read where they lie, nothing copied), so
// the offscreen frame can draw it its own faster way.
SDL_Texture* upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_RendererInfo info;
    bool software =
        SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_Surface* converted = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                                 ? surface
                                 : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!converted)
        return nullptr;
    SDL_Texture* texture = nullptr;
    if (!software) {
        texture = SDL_CreateTextureFromSurface(renderer, converted);
    } else if ((texture =
                    SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, converted->w, converted->h))) {
        SDL_UpdateTexture(texture, nullptr, converted->pixels, converted->pitch);
    }
    if (converted != surface)
        SDL_FreeSurface(converted);
    return texture;
}
}  // namespace

Ref<Texture> Texture::fromSurface(SDL_Surface* surface, const std::string& path, int scale) {
    if (!surface)
        return nullptr;
    Ref<Texture> t = make<Texture>();
    t->surface_ = surface;
    t->width_ = surface->w;
    t->height_ = surface->h;
    t->scale_ = scale > 0 ? scale : 1;
    t->path_ = path;
    return t;
}

Ref<Texture> Texture::fromFile(SDL_Surface* surface, const std::string& path,
                               const std::string& fullPath, bool withoutAlpha, int scale) {
    Ref<Texture> t = fromSurface(surface, path, scale);
    if (t) {
        t->fullPath_ = fullPath;
        t->opaque_ = withoutAlpha || hasNoTransparency(surface);
    }
    return t;
}

Ref<Texture> Texture::placeholder(const std::string& path) {
    constexpr int kSide = 96;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s)
        return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 255, 255));
    SDL_Rect inner{3, 3, kSide - 6, kSide - 6};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255, 120, 255, 255));
    std::string name = path.substr(path.find_last_of('/') + 1);
    FontLibrary::shared().drawText(s, name, 11, {0, 0, 0, 255}, kSide - 8, 4, 4);
    Ref<Texture> t = fromSurface(s, path);
    t->placeholder_ = true;
    return t;
}

Texture::~Texture() {
    if (texture_)
        SDL_DestroyTexture(texture_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::forRenderer(SDL_Renderer* renderer, unsigned rendererId) {
    if (texture_ && owner_ == rendererId)
        return texture_;
    if (texture_ && Renderer::isAlive(owner_))
        SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    if (!surface_)
        surface_ = TextureCache::decode(fullPath_);
    if (!surface_)
        return nullptr;
    texture_ = upload(renderer, surface_);
    owner_ = rendererId;
    if (!texture_)
        return nullptr;
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    if (!fullPath_.empty()) {
        // The renderer has its copy: the file holds the pixels should they be needed again.
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return texture_;
}

}  // namespace engine
