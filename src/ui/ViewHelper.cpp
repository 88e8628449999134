/*
 * Builds image buttons, labels and pictures for the views, and places, stretches, fades and moves
 * their nodes. Design units become window pixels through designScale, which reads the shared
 * screenScale, while the two move helpers pass their numbers on untouched. The placement helpers
 * build on one another: setOrigin and setCenterAsHalfAnchor choose an anchor and leave the
 * position to setOriginWithOutAnchor. For backgrounds, addBackgroundTopBand first has addSideBands
 * fill the side margins with mirrored pictures and edge shadows, then stretches the picture's top
 * rows over the gap above.
 */
#include "src/ui/ViewHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/DrawNode.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"

using engine::Ref;

namespace {

constexpr engine::Color3B kPressedTint{166, 166, 166};
// A button that cannot act now, darker than a pressed one.
constexpr engine::Color3B kDimmedTint{130, 130, 130};

// The index is the font type that callers pass, so the order must stay as it is; entry 0 is also
// the fallback for a type out of range.
constexpr const char* kFontNames[] = {
    "Helvetica",       "Helvetica-Bold",  "ArialRoundedMTBold", "STHeitiJ-Light",
    "STHeitiJ-Medium", "AppleColorEmoji", "HiraKakuProN-W3",    "HiraKakuProN-W6",
};
constexpr int kFontCount = sizeof(kFontNames) / sizeof(kFontNames[0]);

// The window's rounding can leave a dark pixel between the design's picture and a band beside
// it, so the bands reach this far (design units) under the picture.
constexpr float kBandUnderlap = 0.5f;
// The shadow the design casts on the bands: darkest at the design's edge, gone this far out.
constexpr float kShadowWidth = 14;
constexpr int kShadowSteps = 14;
constexpr float kShadowDarkest = 0.4f;

Ref<engine::Action> fadeAction(float duration, bool fadeIn) {
    return engine::FadeTo::create(duration, fadeIn ? 255 : 0);
}

}  // namespace

// Read afresh on each call, so a later change of screenScale does not reach nodes already placed
// or sized.
float ViewHelper::designScale() {
    return VeskGlobalData::sharedManager()->screenScale;
}

Ref<engine::MenuItemImage> ViewHelper::createImageButton(const std::string& path,
                                                         ButtonHandler handler) {
    // The pressed state needs a sprite of its own, because the tint would otherwise show on the
    // button at rest too.
    Ref<engine::Sprite> pressed = engine::Sprite::create(path);
    pressed->setColor(kPressedTint);
    return engine::MenuItemImage::create(engine::Sprite::create(path), pressed, nullptr,
                                         std::move(handler));
}

Ref<engine::Menu> ViewHelper::createImageButtonAsSingle(const std::string& path,
                                                        ButtonHandler handler) {
    return createImageButtonAsSingleWithTag(path, std::move(handler), -1);
}

// Only the resting picture is tinted, and children that are not image items are skipped. Undimming
// sets plain white, so a tint of the caller's own on that picture is lost.
void ViewHelper::dimButton(engine::Node* menu, bool dimmed) {
    if (!menu)
        return;
    for (const Ref<engine::Node>& child : menu->children()) {
        auto* item = dynamic_cast<engine::MenuItemImage*>(child.get());
        if (item && item->normalImage())
            item->normalImage()->setColor(dimmed ? kDimmedTint : engine::Color3B{255, 255, 255});
    }
}

Ref<engine::Menu> ViewHelper::createImageButtonAsSingleWithTag(const std::string& path,
                                                               ButtonHandler handler, int tag) {
    // The tag goes on the item, not on the menu around it.
    Ref<engine::MenuItemImage> item = createImageButton(path, std::move(handler));
    item->setTag(tag);
    Ref<engine::Menu> menu = engine::Menu::create({item});
    menu->setContentSize(item->normalImage()->contentSize());
    // Lets the anchor chosen by setOrigin or setCenter count when the menu is positioned.
    menu->setIgnoreAnchorPointForPosition(false);
    return menu;
}

// Swaps the texture on both sprites and leaves their colours alone, so the pressed one keeps its
// grey tint and a dimmed button stays dimmed. Returns the item it was given, or null for null.
engine::MenuItemImage* ViewHelper::changeButtonImage(engine::MenuItemImage* item,
                                                     const std::string& path) {
    if (!item)
        return nullptr;
    Ref<engine::Texture> texture = engine::TextureCache::shared().get(path);
    for (engine::Node* image : {item->normalImage(), item->selectedImage()}) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(image))
            sprite->setTexture(texture);
    }
    // The touch box follows the picture shown.
    if (item->normalImage())
        item->setContentSize(item->normalImage()->contentSize());
    return item;
}

// Works on the first child only; if that is not an image item the cast gives null and
// changeButtonImage does nothing. The menu's own content size is not updated here.
void ViewHelper::changeSingleMenuButtonImage(engine::Menu* menu, const std::string& path) {
    if (!menu || menu->childCount() == 0)
        return;
    changeButtonImage(dynamic_cast<engine::MenuItemImage*>(menu->children().front().get()), path);
}

void ViewHelper::viewFade(engine::Node* node, float duration, bool fadeIn) {
    node->runAction(fadeAction(duration, fadeIn));
}

void ViewHelper::viewFadeWithDelay(engine::Node* node, float delay, float duration, bool fadeIn) {
    node->runAction(
        engine::Sequence::create({engine::DelayTime::create(delay), fadeAction(duration, fadeIn)}));
}

// The callback is the last step of the sequence, so it does not run if the action is stopped
// before the fade ends.
void ViewHelper::viewFadeWithCallBack(engine::Node* node, float duration, bool fadeIn,
                                      std::function<void()> callBack) {
    node->runAction(engine::Sequence::create(
        {fadeAction(duration, fadeIn), engine::CallFunc::create(std::move(callBack))}));
}

std::string ViewHelper::getActualFontName(int fontType) {
    if (fontType < 0 || fontType >= kFontCount) {
        // The key holds the number, so each unknown type is reported under its own key.
        engine::Log::once("font type " + std::to_string(fontType),
                          "no font type " + std::to_string(fontType) + ", using type 0");
        fontType = 0;
    }
    return kFontNames[fontType];
}

Ref<engine::Label> ViewHelper::createTextLabel(const std::string& text, int fontType,
                                               engine::Color3B color, float size) {
    // The font size is the whole part of the scaled size: 12 on a 750-wide screen asks for 28.
    int fontSize = static_cast<int>(size * designScale());
    Ref<engine::Label> label =
        engine::Label::create(text, getActualFontName(fontType), static_cast<float>(fontSize));
    label->setColor(color);
    label->setLineSpacing(kTextLineSpacing);
    return label;
}

Ref<engine::LabelBMFont> ViewHelper::createBMLabel(const std::string& text,
                                                   const std::string& fntPath,
                                                   engine::Color3B color, float factor) {
    Ref<engine::LabelBMFont> label = engine::LabelBMFont::create(text, fntPath);
    label->setColor(color);
    // Multiplies the scale the label already has instead of replacing it, so a factor of 1 leaves
    // the label as created.
    label->setScaleX(label->scaleX() * factor);
    label->setScaleY(label->scaleY() * factor);
    return label;
}

// Centres by moving a top-left anchor half the content size left and up. With a scale of 2, a 100
// x 40 pixel node centred on (160, 240) gets the position (270, 500). The node's own scale is not
// counted and later size changes are not followed; setCenterAsHalfAnchor suits nodes that are
// stretched or resized.
void ViewHelper::setCenter(engine::Node* node, float x, float y) {
    double s = designScale();
    engine::Size size = node->contentSize();
    node->setAnchorPoint({0, 1});
    node->setPosition(static_cast<float>(x * s - size.width / 2.0),
                      static_cast<float>(y * s + size.height / 2.0));
}

void ViewHelper::setCenterAsHalfAnchor(engine::Node* node, float x, float y) {
    node->setAnchorPoint({0.5f, 0.5f});
    setOriginWithOutAnchor(node, x, y);
}

void ViewHelper::setOrigin(engine::Node* node, float x, float y) {
    node->setAnchorPoint({0, 1});
    setOriginWithOutAnchor(node, x, y);
}

// Keeps whatever anchor the node has, so that anchor decides which point of the node lands on x,
// y.
void ViewHelper::setOriginWithOutAnchor(engine::Node* node, float x, float y) {
    node->setPosition(getScalePos(x, y));
}

// Puts the top-left corner at (0, height), so a node of that height rests on its parent's bottom
// edge. The width is not read.
void ViewHelper::setSizeOriginFit(engine::Node* node, engine::Size size) {
    node->setAnchorPoint({0, 1});
    setOrigin(node, 0, size.height);
}

engine::Vec2 ViewHelper::getScalePos(float x, float y) {
    float s = designScale();
    return {x * s, y * s};
}

engine::Rect ViewHelper::convertTextureSize(const engine::Rect& rect) {
    float s = designScale();
    return {{rect.origin.x * s, rect.origin.y * s}, {rect.size.width * s, rect.size.height * s}};
}

void ViewHelper::setContentSize(engine::Node* node, float w, float h) {
    float s = designScale();
    node->setContentSize({w * s, h * s});
}

// Each axis is stretched by itself, so proportions may change. At a design scale of 2, a 640 pixel
// wide picture asked to be 160 wide gets 320 / 640 = 0.5.
void ViewHelper::setScale(engine::Node* node, float w, float h) {
    float s = designScale();
    engine::Size size = node->contentSize();
    // An empty node has nothing to stretch; its scale is left alone rather than made infinite.
    if (size.width > 0)
        node->setScaleX(w * s / size.width);
    if (size.height > 0)
        node->setScaleY(h * s / size.height);
}

void ViewHelper::setContentSizeAndScale(engine::Node* node, float w, float h) {
    // Must come before setContentSize: the scale is worked out from the old content size, and with
    // the new one in place it would come out as 1.
    setScale(node, w, h);
    setContentSize(node, w, h);
}

Ref<engine::Sprite> ViewHelper::createPicture(const std::string& path, engine::Vec2 origin,
                                              engine::Size size) {
    Ref<engine::Sprite> sprite = engine::Sprite::create(path);
    setScale(sprite, size.width, size.height);
    setOrigin(sprite, origin.x, origin.y);
    return sprite;
}

void ViewHelper::viewMove(engine::Node* node, float duration, float x, float y) {
    node->runAction(engine::MoveTo::create(duration, {x, y}));
}

void ViewHelper::viewMoveAfterWait(engine::Node* node, float wait, float duration, float x,
                                   float y) {
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait), engine::MoveTo::create(duration, {x, y})}));
}

void ViewHelper::setSpriteTexture(engine::Sprite* sprite, const std::string& path) {
    sprite->setTexture(engine::TextureCache::shared().get(path));
}

float ViewHelper::backgroundCoverHeight() {
    return std::max(kBackgroundHeight, VeskUtil::convert480HeightToScreenHeight(480));
}

engine::Node* ViewHelper::addSideBands(engine::Node* parent, const SideBand& band) {
    // The margin is turned into design units, the unit of the columns and of the loop below.
    float side = DesignSpace::margin() / DesignSpace::scale();
    if (side <= 0)
        return nullptr;
    Ref<engine::Node> bands = engine::Node::create();
    for (bool left : {true, false}) {
        Columns columns = left ? band.left : band.right;
        // Each picture reaches under its neighbour nearer the design, drawn after it.
        float step = columns.to - columns.from - kBandUnderlap;
        // With columns 0 to 320 and a margin of 400, step is 319.5: picture 0 starts at -0.5 and
        // is 320 wide, picture 1 starts at 319 and is cut to 81, ending at the margin's edge. The
        // columns must span more than kBandUnderlap, or step would not be positive and the loop
        // would not end.
        for (int index = 0; index * step < side; ++index) {
            float inner = static_cast<float>(index) * step - kBandUnderlap;
            float width = std::min(columns.to - columns.from, side - inner);
            bands->addChild(mirroredPicture(band, left, index, inner, width), -index);
        }
        bands->addChild(edgeShadow(left, band.top, band.height));
    }
    parent->addChild(bands, kSideBandsZ);
    return bands.get();
}

Ref<engine::Sprite> ViewHelper::mirroredPicture(const SideBand& band, bool left, int index,
                                                float inner, float width) {
    Ref<engine::Sprite> picture = engine::Sprite::create(band.path);
    engine::Size pixels = picture->textureRect().size;
    float perUnit = pixels.width / DesignSpace::kWidth;
    // The first picture out is flipped, the next one the right way round, and so on.
    bool flipped = index % 2 == 0;
    Columns columns = left ? band.left : band.right;
    // Picks the end of the columns that meets the inner neighbour. On the left, the flipped first
    // picture begins at columns.from, which flipping puts at its right end against the design; the
    // next one, unflipped, ends at columns.to, where the first left off. The right side mirrors
    // this.
    float firstColumn = left == flipped ? columns.from : columns.to - width;
    picture->setTextureRect({{firstColumn * perUnit, 0}, {width * perUnit, pixels.height}});
    picture->setFlipX(flipped);
    picture->setColor(kSideBandTint);
    // The cut to the wanted columns comes first, since setScale works from the content size.
    setScale(picture, width, band.height);
    // A left picture 100.5 wide with inner -0.5 starts at x = -100 and ends at 0.5, half a unit
    // under the design.
    setOrigin(picture, left ? -inner - width : DesignSpace::kWidth + inner, band.top);
    return picture;
}

Ref<engine::Node> ViewHelper::edgeShadow(bool left, float top, float height) {
    // Faint strips laid one over another from the edge out, more of them reaching only a little
    // way, so the shade falls off smoothly with no edge drawn twice.
    Ref<engine::DrawNode> shadow = engine::DrawNode::create();
    // The opacity of one strip, chosen so that all 14 together reach kShadowDarkest at the edge: 1
    // - 0.6^(1/14) is about 0.036, or 9 of 255.
    auto alpha = static_cast<uint8_t>(
        std::lround(255 * (1 - std::pow(1 - kShadowDarkest, 1.0f / kShadowSteps))));
    for (int i = 1; i <= kShadowSteps; ++i) {
        // The reach grows with the square of i: strip 1 goes out 0.07 units, strip 7 goes 3.5 and
        // strip 14 the full 14.
        float reach = kShadowWidth * static_cast<float>(i * i) / (kShadowSteps * kShadowSteps);
        float near = left ? 0 : DesignSpace::kWidth;
        float far = left ? -reach : DesignSpace::kWidth + reach;
        shadow->drawPolygon({getScalePos(near, top - height), getScalePos(far, top - height),
                             getScalePos(far, top), getScalePos(near, top)},
                            {0, 0, 0, alpha}, 0, {0, 0, 0, 0});
    }
    return shadow;
}

engine::Node* ViewHelper::addBackgroundTopBand(engine::Node* parent, const std::string& path) {
    return addBackgroundTopBand(parent, {path, kBackgroundHeight, kBackgroundHeight, {}, {}});
}

engine::Node* ViewHelper::addBackgroundTopBand(engine::Node* parent, const SideBand& sides) {
    // Done before the height check, so a wide window gets its side bands even when no top band is
    // needed; a null result speaks of the top band alone.
    addSideBands(parent, sides);
    const std::string& path = sides.path;
    float top = VeskUtil::convert480HeightToScreenHeight(480);
    if (top <= kBackgroundHeight)
        return nullptr;
    // The rows are a share of the picture's height, so a small plain picture works as well.
    Ref<engine::Sprite> band = engine::Sprite::create(path);
    engine::Size picture = band->textureRect().size;
    // A picture 1136 high gives 8 rows and one 568 high gives 4; a very low one still gives a
    // whole row.
    float rows = std::max(1.0f, picture.height * kBackgroundTopRows / 1136);
    band->setTextureRect({{0, 0}, {picture.width, rows}});
    // Fills just the gap above the background: with the top edge at 693, the rows are stretched to
    // 125 units.
    setScale(band, 320, top - kBackgroundHeight);
    setOrigin(band, 0, top);
    parent->addChild(band);
    return band.get();
}
