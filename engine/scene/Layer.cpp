/*
 * Keeps the touch settings and passes them to the dispatcher only while touches are on; changes
 * made while they are off wait for setTouchEnabled(true).
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace engine {

Ref<Layer> Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::shared().winSize());
}

Layer::~Layer() = default;

void Layer::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled_)
        return;
    touchEnabled_ = enabled;
    if (enabled) {
        reRegister();
    } else {
        TouchDispatcher::shared().remove(this);
    }
}

void Layer::setTouchPriority(int priority) {
    touchPriority_ = priority;
    if (touchEnabled_)
        reRegister();
}

void Layer::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    if (touchEnabled_)
        reRegister();
}

void Layer::reRegister() {
    // Also called for a layer already registered, so it relies on add() accepting a repeated
    // handler.
    TouchDispatcher::shared().add(this, touchPriority_, swallows_);
}

}  // namespace engine
