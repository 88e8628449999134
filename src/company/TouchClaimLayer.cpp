#include "src/company/TouchClaimLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"
#include "src/ui/ViewHelper.h"

TouchClaimLayer::TouchClaimLayer() {
    engine::TouchDispatcher::shared().add(this, engine::TouchDispatcher::kMenuPriority, true);
}

void TouchClaimLayer::releaseTouches() {
    engine::TouchDispatcher::shared().remove(this);
}

void TouchClaimLayer::addBackdrop(int opacity) {
    engine::Ref<engine::Sprite> backdrop =
        engine::Sprite::create("Images/util/simple_white_rect.png");
    backdrop->setColor({0, 0, 0});
    ViewHelper::setScale(backdrop, 320 * 3, 568 * 3);
    ViewHelper::setOrigin(backdrop, -320, 568 * 2);
    backdrop->setOpacity(opacity);
    addChild(backdrop);
}

bool TouchClaimLayer::onTouchBegan(engine::Touch&) {
    return true;
}

void TouchClaimLayer::onExit() {
    releaseTouches();
    AlphaLayer::onExit();
}
