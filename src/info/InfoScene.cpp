#include "src/info/InfoScene.h"

engine::Ref<InfoScene> InfoScene::create() {
    return engine::make<InfoScene>();
}

bool InfoScene::init(VeskCallBack* parent) {
    if (!BaseScene::init(parent))
        return false;
    addObject("bgSprite",
              createSimpleImage("Images/events/event_bg_room.png", {0, 568}, {320, 568}, true));
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });
    return true;
}

void InfoScene::mainLoop(float) {}
