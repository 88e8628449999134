#include "src/company/TouchClaimLayer.h"

#include "engine/input/TouchDispatcher.h"

TouchClaimLayer::TouchClaimLayer() {
    engine::TouchDispatcher::shared().add(this, engine::TouchDispatcher::kMenuPriority, true);
}

void TouchClaimLayer::releaseTouches() {
    engine::TouchDispatcher::shared().remove(this);
}

bool TouchClaimLayer::claimsTouches() const {
    return engine::TouchDispatcher::shared().contains(this);
}

bool TouchClaimLayer::onTouchBegan(engine::Touch&) {
    return true;
}

void TouchClaimLayer::onExit() {
    releaseTouches();
    AlphaLayer::onExit();
}
