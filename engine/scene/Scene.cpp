/*
 * Sizes a new scene from the Director's window, read once when it is constructed.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"

namespace engine {

Ref<Scene> Scene::create() {
    return make<Scene>();
}

Scene::Scene() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::shared().winSize());
}

}  // namespace engine
