#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/PictureSet.h"

namespace engine {

namespace {
// Pictures are held in the offscreen frame's own pixel format, so an opaque one is copied row by
// row with no conversion. A picture stored without an alpha channel is opaque as it stands.
SDL_Surface* loadRGBA(const std::string& full, bool* withoutAlpha = nullptr) {
    SDL_Surface* loaded = IMG_Load(full.c_str());
    if (!loaded)
        return nullptr;
    if (withoutAlpha) {
        *withoutAlpha = loaded->format->BytesPerPixel >= 3 && loaded->format->Amask == 0 &&
                        !SDL_HasColorKey(loaded);
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}
}  // namespace

SDL_Surface* TextureCache::decode(const std::string& fullPath) {
    return fullPath.empty() ? nullptr : loadRGBA(fullPath);
}

void TextureCache::removeUnused() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->refCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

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
    } else if (bool withoutAlpha = false; SDL_Surface* s = loadRGBA(full, &withoutAlpha)) {
        texture = Texture::fromFile(s, path, full, withoutAlpha, choice.scale);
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
