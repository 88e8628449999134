/*
 * Turns raw touches into began, moved and ended hooks for subclasses, registered between onEnter
 * and onExit. track converts and tests a touch, and touching_ remembers whether a begun touch
 * still awaits its end.
 */
#include "src/ui/TouchAlphaLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "src/core/VeskUtil.h"

engine::Ref<TouchAlphaLayer> TouchAlphaLayer::create() {
    return engine::make<TouchAlphaLayer>();
}

bool TouchAlphaLayer::checkInArea(const engine::Touch& touch) {
    // The box is compared with the raw touch location, while the hooks get the converted point.
    engine::Rect area{convertToWorldSpace({0, 0}), contentSize()};
    return area.contains(touch.location());
}

void TouchAlphaLayer::onViewTouchBegan(engine::Vec2) {}
void TouchAlphaLayer::onViewTouchMoved(engine::Vec2) {}
void TouchAlphaLayer::onViewTouchEnded(engine::Vec2) {}

void TouchAlphaLayer::onEnter() {
    AlphaLayer::onEnter();
    engine::TouchDispatcher::shared().add(this, 0, true);
}

void TouchAlphaLayer::onExit() {
    engine::TouchDispatcher::shared().remove(this);
    // No end is reported for a touch cut off by leaving the scene.
    touching_ = false;
    AlphaLayer::onExit();
}

bool TouchAlphaLayer::track(const engine::Touch& touch) {
    lastTouchPoint_ = VeskUtil::getActualPosFromDeviceTouch(touch);
    return checkInArea(touch);
}

bool TouchAlphaLayer::onTouchBegan(engine::Touch& touch) {
    touching_ = track(touch);
    if (touching_)
        onViewTouchBegan(lastTouchPoint_);
    return touching_;
}

void TouchAlphaLayer::onTouchMoved(engine::Touch& touch) {
    if (track(touch)) {
        onViewTouchMoved(lastTouchPoint_);
    } else if (touching_) {
        touching_ = false;
        onViewTouchEnded(lastTouchPoint_);
    }
}

void TouchAlphaLayer::onTouchEnded(engine::Touch& touch) {
    bool inside = track(touch);
    // A release outside still ends a touch that was inside until now.
    if (inside || touching_) {
        touching_ = false;
        onViewTouchEnded(lastTouchPoint_);
    }
}
