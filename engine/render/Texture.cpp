#include "engine/render/Texture.h"

#include <SDL.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"

namespace engine {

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
    texture_ = SDL_CreateTextureFromSurface(renderer, surface_);
    owner_ = rendererId;
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    }
    return texture_;
}

}  // namespace engine
