/*
 * Puts the city background in the middle of the window when the scene is first entered; built_
 * keeps a later entry from adding it again.
 */
#include "app/DemoScene.h"

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"

engine::Ref<DemoScene> DemoScene::create() {
    return engine::make<DemoScene>();
}

void DemoScene::onEnter() {
    engine::Scene::onEnter();
    if (built_)
        return;
    built_ = true;
    engine::Size win = engine::Director::shared().winSize();
    auto bg = engine::Sprite::create("Images/city/city_bg.png");
    bg->setPosition(win.width / 2, win.height / 2);
    addChild(bg);
}
