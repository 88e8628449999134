#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/PictureSet.h"
#include "engine/render/PngFile.h"

namespace engine {

namespace {

// The largest side of a picture we decode: the game's own are at most a few screens wide, and
// a file that declares more would take gigabytes before a pixel is drawn.
constexpr std::uint32_t kMaxSide = 8192;

bool tooLarge(std::uint32_t width, std::uint32_t height, const std::string& path) {
    if (width <= kMaxSide && height <= kMaxSide)
        return false;
    Log::once("too-large:" + path, "picture too large: " + path + " is " + std::to_string(width) +
                                       " x " + std::to_string(height) + ", more than " +
                                       std::to_string(kMaxSide) + " on a side; not drawn");
    return true;
}

// Empty rows kept under the lowest drawn one, so a picture scaled reads below its edge what it
// read before.
constexpr int kRowsUnder = 4;
}  // namespace

void TextureCache::drawnDownTo(const std::string& path, float bottom) {
    bottoms_[path] = bottom;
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
    // Only the header is read now: the pixels are decoded when the picture is first drawn.
    std::optional<PngFile::Size> size = full.empty() ? std::nullopt : PngFile::declaredSize(full);
    if (full.empty()) {
        Log::once("missing:" + path, "picture missing: " + path);
    } else if (!size || size->width == 0 || size->height == 0) {
        Log::once("unreadable:" + path, "picture unreadable: " + path + " (not a PNG)");
    } else if (!tooLarge(size->width, size->height, path)) {
        int height = static_cast<int>(size->height);
        auto bottom = bottoms_.find(path);
        if (bottom != bottoms_.end())
            height = std::min(
                height, static_cast<int>(std::ceil(bottom->second * choice.scale)) + kRowsUnder);
        texture = Texture::fromFile(path, full, static_cast<int>(size->width), height, choice.scale,
                                    size->withoutAlpha);
        if (bottom != bottoms_.end())
            texture->mayHoldAlphaAlone();
        ++readCount_;
    }
    if (!texture)
        texture = Texture::placeholder(path);
    textures_[path] = texture;
    return texture;
}

}  // namespace engine
