/*
 * Shows a rectangle of a texture. The rectangle is kept in base-set pixels, and setTextureRect()
 * derives the content size in points from it. A part must be chosen after the texture is set,
 * since setTexture() goes back to the whole picture, even for the same texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/SceneChanges.h"
#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

Ref<Sprite> Sprite::create(const std::string& path) {
    return createWithTexture(TextureCache::shared().get(path));
}

Ref<Sprite> Sprite::create(const std::string& path, const Rect& pixelRect) {
    Ref<Sprite> s = create(path);
    if (s)
        s->setTextureRect(pixelRect);
    return s;
}

Ref<Sprite> Sprite::createWithTexture(Ref<Texture> texture) {
    Ref<Sprite> s = make<Sprite>();
    s->setTexture(std::move(texture));
    return s;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setTexture(Ref<Texture> texture) {
    if (texture.get() != texture_.get())
        SceneChanges::note();
    texture_ = std::move(texture);
    // Without a texture the sprite still exists, 0 x 0 in size, and draw() leaves at once.
    if (!texture_) {
        setTextureRect({});
        return;
    }
    setTextureRect({{0, 0}, texture_->size()});
}

void Sprite::setTexture(const std::string& path) {
    setTexture(TextureCache::shared().get(path));
}

void Sprite::setTextureRect(const Rect& pixelRect) {
    SceneChanges::set(rect_, pixelRect);
    float factor = Director::shared().contentScaleFactor();
    // With factor 2, a rect of 128 x 64 pixels gives 64 x 32 points.
    setContentSize({pixelRect.size.width / factor, pixelRect.size.height / factor});
}

void Sprite::setFlipX(bool flip) {
    SceneChanges::set(flipX_, flip);
}

void Sprite::setFlipY(bool flip) {
    SceneChanges::set(flipY_, flip);
}

void Sprite::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_)
        return;
    Color3B c = color();
    Color4B tint{c.r, c.g, c.b, static_cast<uint8_t>(opacity())};
    AffineTransform t = nodeToWorld;
    Size size = contentSize();
    // Mirrors x to width - x inside the box: with width 64, 10 becomes 54. Only the local t
    // changes, so children are not mirrored.
    if (flipX_)
        t = t * AffineTransform{-1, 0, 0, 1, size.width, 0};
    if (flipY_)
        t = t * AffineTransform{1, 0, 0, -1, 0, size.height};
    // The rect is in base-set pixels; a picture of the large set has more of them.
    auto scale = static_cast<float>(texture_->scale());
    // At scale 2, a 30 x 40 rect at (10, 20) reads 60 x 80 texels at (20, 40).
    Rect texels{{rect_.minX() * scale, rect_.minY() * scale},
                {rect_.size.width * scale, rect_.size.height * scale}};
    renderer.drawTexture(*texture_, texels, size, t, tint);
}

}  // namespace engine
