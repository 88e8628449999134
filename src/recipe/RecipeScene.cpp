#include "src/recipe/RecipeScene.h"

engine::Ref<RecipeScene> RecipeScene::create() {
    return engine::make<RecipeScene>();
}

bool RecipeScene::init(VeskCallBack* parent) {
    if (!BaseScene::init(parent))
        return false;
    addObject("bgSprite",
              createSimpleImage("Images/recipe/recipe_bg.png", {0, 568}, {320, 568}, true));
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });
    return true;
}

void RecipeScene::mainLoop(float) {}
