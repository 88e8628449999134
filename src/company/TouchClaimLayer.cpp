#include "src/company/TouchClaimLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "src/company/CompanyParts.h"

TouchClaimLayer::TouchClaimLayer() {
    engine::TouchDispatcher::shared().add(this, engine::TouchDispatcher::kMenuPriority, true);
}

void TouchClaimLayer::releaseTouches() {
    engine::TouchDispatcher::shared().remove(this);
}

void TouchClaimLayer::addBackdrop(int opacity) {
    engine::Ref<engine::Sprite> backdrop =
        CompanyParts::picture("Images/util/simple_white_rect.png", 320 * 3, 568 * 3, -320, 568 * 2);
    backdrop->setColor({0, 0, 0});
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
