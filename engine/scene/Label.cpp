/*
 * Splits text work in two: a changed value has the text measured at once, while the picture waits
 * for the first texture() call. Setters go through render(), which drops the old picture, sets the
 * content size and raises textureDue_; texture() lowers the flag and draws. Layout code can thus
 * read the size right after a setter, before anything is drawn.
 */
#include "engine/scene/Label.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/SceneChanges.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

Ref<Label> Label::create(const std::string& text, const std::string& fontName, float fontSize) {
    Ref<Label> label = make<Label>();
    label->text_ = text;
    label->fontName_ = fontName;
    label->fontSize_ = fontSize;
    label->render();
    return label;
}

Label::Label() {
    setAnchorPoint({0.5f, 0.5f});
}

void Label::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    render();
}

void Label::setFontName(const std::string& fontName) {
    if (fontName == fontName_)
        return;
    fontName_ = fontName;
    render();
}

void Label::setFontSize(float fontSize) {
    if (fontSize == fontSize_)
        return;
    fontSize_ = fontSize;
    render();
}

void Label::setAlignment(TextAlign align) {
    if (align == align_)
        return;
    align_ = align;
    render();
}

void Label::setLineSpacing(float factor) {
    if (factor == lineSpacing_)
        return;
    lineSpacing_ = factor;
    render();
}

int Label::pixelSize() const {
    // Rounds to the nearest whole size: 0.5 gives 1, while 0.4 gives 0, which render() refuses.
    return static_cast<int>(std::lround(fontSize_));
}

int Label::lineStep() const {
    // Built on the rounded size: factor 1.2 at size 23.6 gives 1.2 * 24 = 28.8, so 29. Factor 0
    // gives 0, the face's own distance.
    return static_cast<int>(std::lround(lineSpacing_ * static_cast<float>(pixelSize())));
}

void Label::render() {
    SceneChanges::note();
    // Dropped before the early returns, so a label that becomes empty or unusable cannot keep
    // showing its old text.
    texture_ = nullptr;
    textureDue_ = false;
    if (pixelSize() < 1) {
        Log::once("label-size:" + std::to_string(fontSize_),
                  "label: font size " + std::to_string(fontSize_) + " is too small to draw");
        setContentSize({});
        return;
    }
    FontLibrary& fonts = FontLibrary::shared();
    int lineHeight = fonts.lineHeight(fontName_, pixelSize());
    if (lineHeight == 0) {
        setContentSize({});
        return;
    }
    if (text_.empty()) {
        setContentSize({0, static_cast<float>(lineHeight)});
        return;
    }
    setContentSize(fonts.textSize(text_, fontName_, pixelSize(), lineStep()));
    textureDue_ = true;
}

Texture* Label::texture() const {
    // The flag falls before the attempt, so a failed drawing is logged once and not tried again on
    // each frame, until a render() raises it again.
    if (std::exchange(textureDue_, false)) {
        texture_ =
            FontLibrary::shared().renderTexture(text_, fontName_, pixelSize(), align_, lineStep());
        if (!texture_)
            Log::write("label: cannot draw the text \"" + text_ + "\"");
    }
    return texture_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Texture* drawn = texture();
    if (!drawn)
        return;
    Color3B c = color();
    Color4B tint{c.r, c.g, c.b, static_cast<uint8_t>(opacity())};
    Rect src{{0, 0},
             {static_cast<float>(drawn->pixelWidth()), static_cast<float>(drawn->pixelHeight())}};
    renderer.drawTexture(*drawn, src, contentSize(), nodeToWorld, tint);
}

}  // namespace engine
