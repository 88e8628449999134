/*
 * Swallows touches from create until removeLayer, which undoes the registration and detaches the
 * layer.
 */
#include "src/ui/ScreenLockLayer.h"

#include "engine/input/TouchDispatcher.h"

engine::Ref<ScreenLockLayer> ScreenLockLayer::create() {
    engine::Ref<ScreenLockLayer> lock = engine::make<ScreenLockLayer>();
    // Registration is done here and not in the constructor, so a layer made without create blocks
    // nothing.
    engine::TouchDispatcher::shared().add(lock.get(), engine::TouchDispatcher::kMenuPriority, true);
    return lock;
}

ScreenLockLayer::ScreenLockLayer() {
    setContentSize({1, 1});
}

void ScreenLockLayer::removeLayer() {
    engine::TouchDispatcher::shared().remove(this);
    removeFromParent();
}

bool ScreenLockLayer::onTouchBegan(engine::Touch&) {
    return true;
}
