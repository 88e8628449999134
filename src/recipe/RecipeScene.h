#pragma once

#include "src/shell/BaseScene.h"

// The recipe tab; for now it shows its floor and nothing more.
class RecipeScene : public BaseScene {
public:
    static engine::Ref<RecipeScene> create();

    bool init(VeskCallBack* parent) override;
    void mainLoop(float dt);
};
