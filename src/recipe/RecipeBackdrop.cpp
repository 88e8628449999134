#include "src/recipe/RecipeBackdrop.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

namespace {

// Rows of the 1136-pixel picture that are repeated upwards.
constexpr float kTopRows = 8;
constexpr float kPictureWidthPixels = 640;

}  // namespace

engine::Node* RecipeBackdrop::addTopBand(engine::Node* parent, const std::string& path) {
    float top = VeskUtil::convert480HeightToScreenHeight(480);
    if (top <= kPictureHeight)
        return nullptr;
    engine::Ref<engine::Sprite> band =
        engine::Sprite::create(path, {{0, 0}, {kPictureWidthPixels, kTopRows}});
    ViewHelper::setScale(band, 320, top - kPictureHeight);
    ViewHelper::setOrigin(band, 0, top);
    parent->addChild(band);
    return band.get();
}

void RecipeBackdrop::addWhiteVeil(engine::Node* parent, float bottom) {
    engine::Ref<engine::LayerColor> veil = engine::LayerColor::create({255, 255, 255, 255});
    veil->setPosition(ViewHelper::getScalePos(0, bottom));
    parent->addChild(veil);
}
