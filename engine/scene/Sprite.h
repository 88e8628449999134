#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A picture, or part of one. Its content size is the shown part's pixel size divided by the
// content scale factor; pixels are always the base set's, whichever set the picture came from. The
// colour tints the picture; the opacity fades it.
class Sprite : public Node {
public:
    // A sprite of the picture at path, through the texture cache (a placeholder when missing).
    static Ref<Sprite> create(const std::string& path);
    static Ref<Sprite> create(const std::string& path, const Rect& pixelRect);
    static Ref<Sprite> createWithTexture(Ref<Texture> texture);
    Sprite();

    bool hasColorProtocol() const override { return true; }

    // Shows the whole new picture (the content size follows it).
    void setTexture(Ref<Texture> texture);
    void setTexture(const std::string& path);
    Texture* texture() const { return texture_.get(); }
    // Shows part of the picture, in its base-set pixels (y from the top).
    void setTextureRect(const Rect& pixelRect);
    const Rect& textureRect() const { return rect_; }
    void setFlipX(bool flip);
    void setFlipY(bool flip);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    Ref<Texture> texture_;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace engine
