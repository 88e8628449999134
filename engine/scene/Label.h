#pragma once

#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// Text in a system font: UTF-8 with '\n' between lines, a font name (every name maps to an
// installed Japanese face, bold names drawn bold), a size in points and a line alignment.
// The text is drawn white once and tinted with the colour and opacity on every frame; it is
// drawn again only when the text, font, size or alignment change, and not before it is needed
// (a game that is never drawn only measures its texts).
// The content size is the drawn text's size. An empty text is 0 wide and one font line high, so
// a label placed by its top or middle keeps its place when it gets text; a font that cannot be
// opened (or a size below 1) gives 0 x 0.
class Label : public Node {
public:
    static Ref<Label> create(const std::string& text, const std::string& fontName, float fontSize);
    Label();

    bool hasColorProtocol() const override { return true; }

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& fontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float fontSize() const { return fontSize_; }
    // How the lines sit against each other (left by default).
    void setAlignment(TextAlign align);
    TextAlign alignment() const { return align_; }
    // The distance between two lines as a multiple of the font size; 0 (the default) keeps the
    // face's own line distance.
    void setLineSpacing(float factor);
    float lineSpacing() const { return lineSpacing_; }

    // The drawn text, drawn now if it has not been yet; null while the text is empty or the font
    // is missing.
    Texture* texture() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

private:
    void render();
    int pixelSize() const;
    int lineStep() const;

    std::string text_;
    std::string fontName_;
    float fontSize_ = 0;
    TextAlign align_ = TextAlign::Left;
    float lineSpacing_ = 0;
    // Drawn on first use after a change.
    mutable Ref<Texture> texture_;
    mutable bool textureDue_ = false;
};

}  // namespace engine
