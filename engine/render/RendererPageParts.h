#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

// Characters drawn from a font page held at 8 bits a pixel. Each part of the page a draw reads
// is a picture of its own, its copy made at 32 bits from the page's alpha, and kept while frames
// draw it: the page itself is never made whole at 32 bits for those draws. SDL's drawing, its
// scaling included, reads nothing of a picture outside the part drawn, so the part alone gives
// the very pixels the page gives.
class RendererPageParts {
public:
    RendererPageParts() = default;
    RendererPageParts(const RendererPageParts&) = delete;
    RendererPageParts& operator=(const RendererPageParts&) = delete;

    // What a draw of the part src (texture pixels) of texture reads: the picture of that part
    // when texture is a page held at 8 bits and src lies on it, src then moved onto that
    // picture; else texture itself, src unchanged.
    Texture& pictureFor(Texture& texture, Rect& src);
    // Lets go of the parts the frame that ends did not draw.
    void endFrame();
    // Off, pages are drawn whole, at 32 bits, as any picture is.
    void setOn(bool on) { on_ = on; }

private:
    struct Key {
        uintptr_t page;
        int x, y, w, h;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Part {
        Ref<Texture> picture;
        unsigned long frame = 0;
    };
    std::unordered_map<Key, Part, KeyHash> parts_;
    unsigned long frame_ = 0;
    bool on_ = true;
};

}  // namespace engine
