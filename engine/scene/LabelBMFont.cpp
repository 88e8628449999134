/*
 * Lays text out in two stages. rebuild() decodes the text and records a sprite and a box in font
 * pixels for each drawn character, along with the width of each line; place() turns those boxes
 * into aligned positions in points. A new text needs both stages, while a new alignment or width
 * needs only place(). letters_ and lineWidths_ are filled together, and each letter's line is an
 * index into lineWidths_.
 */
#include "engine/scene/LabelBMFont.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
std::string codePointName(char32_t cp) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
    return buffer;
}

// The part of rect that lies on a picture of w x h pixels, so a damaged font never reads past it.
Rect clampToPicture(const Rect& rect, float w, float h) {
    // On a page 256 wide, a glyph from x 250 to 270 is cut to 250 to 256; one wholly outside
    // shrinks to zero width.
    float x0 = std::clamp(rect.minX(), 0.0f, w), y0 = std::clamp(rect.minY(), 0.0f, h);
    float x1 = std::clamp(rect.maxX(), 0.0f, w), y1 = std::clamp(rect.maxY(), 0.0f, h);
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}
}  // namespace

Ref<LabelBMFont> LabelBMFont::create(const std::string& text, const std::string& fntPath) {
    Ref<LabelBMFont> label = make<LabelBMFont>();
    label->fntPath_ = fntPath;
    label->font_ = BMFont::get(fntPath);
    label->text_ = text;
    label->rebuild();
    return label;
}

LabelBMFont::LabelBMFont() {
    setAnchorPoint({0.5f, 0.5f});
}

void LabelBMFont::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    // this->opacity() is the clamped value Node stored; the parameter hides the method of that
    // name.
    for (Letter& l : letters_)
        l.sprite->setOpacity(this->opacity());
}

void LabelBMFont::setColor(Color3B color) {
    Node::setColor(color);
    for (Letter& l : letters_)
        l.sprite->setColor(color);
}

void LabelBMFont::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    rebuild();
}

void LabelBMFont::setAlignment(TextAlign align) {
    if (align == align_)
        return;
    align_ = align;
    place();
}

void LabelBMFont::setWidth(float width) {
    // A negative width becomes 0, which place() reads as the widest line.
    width_ = std::max(0.0f, width);
    place();
}

Sprite* LabelBMFont::letter(std::size_t i) const {
    return i < letters_.size() ? letters_[i].sprite.get() : nullptr;
}

void LabelBMFont::rebuild() {
    // The letters are detached while letters_ still names them; clearing first would leave the old
    // sprites as children.
    for (Letter& l : letters_)
        removeChild(l.sprite.get());
    letters_.clear();
    // One line exists from the start, so the widest-line search in place() never runs on an empty
    // list.
    lineWidths_.assign(1, 0.0f);
    if (!font_) {
        setContentSize({});
        return;
    }
    float x = 0;
    char32_t previous = 0;
    for (char32_t cp : BMFont::decodeUtf8(text_)) {
        if (cp == '\n') {
            lineWidths_.push_back(0);
            x = 0;
            // Kerning does not reach across a line break.
            previous = 0;
            continue;
        }
        if (cp == '\r')
            continue;
        // A character without a glyph moves neither x nor previous, so its neighbours close up and
        // are kerned as a pair.
        const BMFont::Glyph* glyph = font_->glyph(cp);
        if (!glyph) {
            Log::once("bmfont:" + fntPath_ + ":" + std::to_string(cp),
                      "bitmap font " + fntPath_ + " has no character " + codePointName(cp));
            continue;
        }
        if (previous)
            x += font_->kerning(previous, cp);
        addLetter(*glyph, x, static_cast<int>(lineWidths_.size()) - 1);
        x += glyph->xAdvance;
        float& lineWidth = lineWidths_.back();
        // A picture can reach past its advance: at x 0 with offset 2, width 10 and advance 9 the
        // pen stops at 9 but the line is 12 wide.
        lineWidth = std::max({lineWidth, x, letters_.back().rect.maxX()});
        previous = cp;
    }
    place();
}

void LabelBMFont::addLetter(const BMFont::Glyph& glyph, float x, int line) {
    std::string page = font_->pagePath(glyph.page);
    Ref<Texture> texture = page.empty() ? nullptr : TextureCache::shared().get(page);
    Ref<Sprite> sprite = Sprite::createWithTexture(texture);
    Rect src = glyph.rect;
    if (texture) {
        src = clampToPicture(src, texture->size().width, texture->size().height);
    }
    sprite->setTextureRect(src);
    // New letters take the label's present colour and opacity, so a tint outlasts setString().
    sprite->setColor(color());
    sprite->setOpacity(opacity());
    Rect box{{x + glyph.xOffset, line * font_->lineHeight() + glyph.yOffset}, src.size};
    letters_.push_back({sprite, box, line});
    addChild(sprite);
}

// Puts every letter in its line's aligned place; the box's top is the first line's top.
void LabelBMFont::place() {
    if (!font_)
        return;
    float factor = Director::shared().contentScaleFactor();
    float widest = *std::max_element(lineWidths_.begin(), lineWidths_.end());
    float boxWidth = width_ > 0 ? width_ * factor : widest;
    float boxHeight = font_->lineHeight() * static_cast<float>(lineWidths_.size());
    for (Letter& l : letters_) {
        // Negative when the set width is narrower than the line; centred text then sticks out on
        // both sides and right-aligned text on the left.
        float room = boxWidth - lineWidths_[l.line];
        float shift = align_ == TextAlign::Left     ? 0
                      : align_ == TextAlign::Center ? std::floor(room / 2)
                                                    : room;
        float cx = shift + l.rect.minX() + l.rect.size.width / 2;
        // The boxes count y downwards and nodes count it upwards: in a box 40 high, a letter 20
        // high with its top at 4 has its middle at 26.
        float cy = boxHeight - (l.rect.minY() + l.rect.size.height / 2);
        l.sprite->setPosition(cx / factor, cy / factor);
    }
    setContentSize({boxWidth / factor, boxHeight / factor});
}

}  // namespace engine
