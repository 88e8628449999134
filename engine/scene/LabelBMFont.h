#pragma once

#include <string>
#include <vector>

#include "engine/render/BMFont.h"
#include "engine/render/FontLibrary.h"
#include "engine/scene/Sprite.h"

namespace engine {

// Text in a bitmap font (.fnt). Every character is a child sprite of its page picture, in text
// order with line breaks not counted, so single letters can be coloured and their places read.
// The content size is the laid-out text's box in points (font pixels / content scale factor):
// as wide as the widest line (or the width set), one font line high per line, so an empty text
// is 0 wide and one line high. Opacity and colour set on the label reach every letter.
// A character the font lacks is skipped (logged once); a missing font shows nothing.
class LabelBMFont : public Node {
public:
    static Ref<LabelBMFont> create(const std::string& text, const std::string& fntPath);
    LabelBMFont();

    bool hasColorProtocol() const override { return true; }
    void setOpacity(int opacity) override;
    void setColor(Color3B color) override;

    void setString(const std::string& text);
    const std::string& string() const { return text_; }
    const std::string& fntPath() const { return fntPath_; }
    // How the lines sit against each other inside the box (left by default).
    void setAlignment(TextAlign align);
    TextAlign alignment() const { return align_; }
    // The box width in points the lines are aligned in; 0 (the default) is the widest line.
    // Lines are not wrapped.
    void setWidth(float width);
    float width() const { return width_; }

    std::size_t letterCount() const { return letters_.size(); }
    // The i-th character's sprite, null past the end.
    Sprite* letter(std::size_t i) const;

private:
    struct Letter {
        Ref<Sprite> sprite;
        Rect rect;  // font pixels, x from the line's start, y down from the box's top
        int line = 0;
    };
    void rebuild();
    void addLetter(const BMFont::Glyph& glyph, float x, int line);
    void place();

    Ref<BMFont> font_;
    std::string fntPath_;
    std::string text_;
    TextAlign align_ = TextAlign::Left;
    float width_ = 0;
    std::vector<Letter> letters_;
    std::vector<float> lineWidths_;
};

}  // namespace engine
