/*
 * Swaps a draw from an 8-bit font page for one from a small picture of just the part it reads,
 * found by page serial and whole-pixel rectangle. A draw stamps its part with the current frame
 * number, and endFrame drops the parts whose stamp is older.
 */
#include "engine/render/RendererPageParts.h"

#include <functional>

#include "engine/render/Texture.h"

namespace engine {

std::size_t RendererPageParts::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<uintptr_t>()(k.page);
    for (int v : {k.x, k.y, k.w, k.h})
        h = h * 1000003u ^ static_cast<std::size_t>(v);
    return h;
}

Texture& RendererPageParts::pictureFor(Texture& texture, Rect& src) {
    // The whole pixels the draw reads, as the renderer finds them.
    int x = static_cast<int>(src.minX()), y = static_cast<int>(src.minY());
    int w = static_cast<int>(src.size.width), h = static_cast<int>(src.size.height);
    int pageW = texture.pixelWidth(), pageH = texture.pixelHeight();
    if (!on_ || src.minX() < 0 || src.minY() < 0 || w <= 0 || h <= 0 || x + w > pageW ||
        y + h > pageH || !texture.holdsAlphaAlone())
        return texture;
    auto [found, made] = parts_.try_emplace(Key{texture.serial(), x, y, w, h});
    Part& part = found->second;
    if (made)
        part.picture = Texture::partOf(Ref<Texture>(&texture), x, y, w, h);
    part.frame = frame_;
    // Only the whole pixels are taken off: a src starting at 10.25 reads a part cut from column 10
    // and now starts at 0.25.
    src.origin = {src.minX() - static_cast<float>(x), src.minY() - static_cast<float>(y)};
    return *part.picture;
}

void RendererPageParts::endFrame() {
    std::erase_if(parts_, [this](const auto& entry) { return entry.second.frame != frame_; });
    ++frame_;
}

}  // namespace engine
