#include "src/recipe/RecipeBackdrop.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

void RecipeBackdrop::addWhiteVeil(engine::Node* parent, float bottom) {
    engine::Ref<engine::LayerColor> veil = engine::LayerColor::create({255, 255, 255, 255});
    // The veil fills the window, from its left edge on a window wider than the design.
    veil->setPosition({-DesignSpace::margin(), ViewHelper::getScalePos(0, bottom).y});
    parent->addChild(veil);
}
