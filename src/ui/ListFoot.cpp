#include "src/ui/ListFoot.h"

#include "engine/scene/LayerColor.h"
#include "src/core/DesignSpace.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr engine::Color4B kBandColour{250, 244, 232, 255};
// Above the list's rows and below the foot's buttons.
constexpr int kBandZ = 1;

}  // namespace

void ListFoot::addBand(engine::Node* panel, float screenBottom) {
    float scale = DesignSpace::scale();
    // A screen's width past either side, over a wide window's margins too.
    engine::Ref<engine::LayerColor> band =
        engine::LayerColor::create(kBandColour, 3 * DesignSpace::kWidth * scale, kHeight * scale);
    band->setPosition(ViewHelper::getScalePos(-DesignSpace::kWidth, screenBottom + kBottom));
    panel->addChild(band, kBandZ);
}

void ListFoot::place(engine::Node* button, float x, float screenBottom) {
    // A one-item menu draws its picture centred on its lower-left corner.
    button->setAnchorPoint({0, 0});
    ViewHelper::setOriginWithOutAnchor(button, x, screenBottom + kMiddle);
}
