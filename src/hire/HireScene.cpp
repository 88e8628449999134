#include "src/hire/HireScene.h"

engine::Ref<HireScene> HireScene::create() {
    return engine::make<HireScene>();
}

bool HireScene::init(VeskCallBack* parent) {
    if (!BaseScene::init(parent))
        return false;
    addObject("bgSprite",
              createSimpleImage("Images/saiyou/saiyou_bg.png", {0, 568}, {320, 568}, true));
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });
    return true;
}

void HireScene::mainLoop(float) {}
