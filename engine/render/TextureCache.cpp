#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/PictureSet.h"

namespace engine {

namespace {

// The largest side of a picture we decode: the game's own are at most a few screens wide, and
// a file that declares more would take gigabytes before a pixel is drawn.
constexpr std::uint32_t kMaxSide = 8192;

std::uint32_t bigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

// The size a PNG declares in its header, read before anything is decoded; nothing for a file
// that is no PNG (the decoder has its say on that one).
std::optional<std::pair<std::uint32_t, std::uint32_t>> declaredPngSize(const std::string& full) {
    static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[24] = {};
    std::ifstream in(full, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(head), sizeof head) ||
        !std::equal(std::begin(kSignature), std::end(kSignature), head) ||
        std::memcmp(head + 12, "IHDR", 4) != 0)
        return std::nullopt;
    return std::make_pair(bigEndian(head + 16), bigEndian(head + 20));
}

bool tooLarge(std::uint32_t width, std::uint32_t height, const std::string& path) {
    if (width <= kMaxSide && height <= kMaxSide)
        return false;
    Log::once("too-large:" + path, "picture too large: " + path + " is " + std::to_string(width) +
                                       " x " + std::to_string(height) + ", more than " +
                                       std::to_string(kMaxSide) + " on a side; not drawn");
    return true;
}

// Pictures are held in the offscreen frame's own pixel format, so an opaque one is copied row by
// row with no conversion. A picture stored without an alpha channel is opaque as it stands.
SDL_Surface* loadRGBA(const std::string& full, const std::string& path,
                      bool* withoutAlpha = nullptr) {
    if (auto size = declaredPngSize(full); size && tooLarge(size->first, size->second, path))
        return nullptr;
    SDL_Surface* loaded = IMG_Load(full.c_str());
    if (!loaded) {
        Log::once("unreadable:" + path,
                  "picture unreadable: " + path + " (" + IMG_GetError() + ")");
        return nullptr;
    }
    if (tooLarge(static_cast<std::uint32_t>(loaded->w), static_cast<std::uint32_t>(loaded->h),
                 path)) {
        SDL_FreeSurface(loaded);
        return nullptr;
    }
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
    return fullPath.empty() ? nullptr : loadRGBA(fullPath, fullPath);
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
    } else if (bool withoutAlpha = false; SDL_Surface* s = loadRGBA(full, path, &withoutAlpha)) {
        texture = Texture::fromFile(s, path, full, withoutAlpha, choice.scale);
    }
    if (!texture)
        texture = Texture::placeholder(path);
    textures_[path] = texture;
    return texture;
}

}  // namespace engine
