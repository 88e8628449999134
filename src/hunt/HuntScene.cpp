#include "src/hunt/HuntScene.h"

#include "src/core/VeskUtil.h"

engine::Ref<HuntScene> HuntScene::create() {
    return engine::make<HuntScene>();
}

bool HuntScene::init(VeskCallBack* parent) {
    if (!BaseScene::init(parent))
        return false;
    addObject("bgSprite", createSimpleImage("Images/setsumeikai/setsumeikai_bg_floor.png", {0, 568},
                                            {320, 568}, true));
    createSimpleImage("Images/setsumeikai/setsumeikai_bg_wall.png",
                      {0, VeskUtil::convert480HeightToScreenHeight(480)}, {320, 165}, true);
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });
    return true;
}

void HuntScene::mainLoop(float) {}
