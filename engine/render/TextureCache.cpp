#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/PictureSet.h"

namespace engine {

namespace {
SDL_Surface* loadRGBA(const std::string& full) {
    SDL_Surface* loaded = IMG_Load(full.c_str());
    if (!loaded)
        return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}
}  // namespace

TextureCache& TextureCache::shared() {
    static TextureCache c;
    return c;
}

Ref<Texture> TextureCache::get(const std::string& path) {
    auto it = textures_.find(path);
    if (it != textures_.end())
        return it->second;
    PictureSet::Choice choice = PictureSet::pick(path);
    std::string full = FileUtils::fullPath(choice.path);
    Ref<Texture> texture;
    if (full.empty()) {
        Log::once("missing:" + path, "picture missing: " + path);
    } else if (SDL_Surface* s = loadRGBA(full)) {
        texture = Texture::fromSurface(s, path, choice.scale);
    } else {
        Log::once("unreadable:" + path,
                  "picture unreadable: " + path + " (" + IMG_GetError() + ")");
    }
    if (!texture)
        texture = Texture::placeholder(path);
    textures_[path] = texture;
    return texture;
}

}  // namespace engine
