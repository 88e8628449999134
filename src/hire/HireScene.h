#pragma once

#include "src/shell/BaseScene.h"

// The hiring tab; for now it shows its floor and nothing more.
class HireScene : public BaseScene {
public:
    static engine::Ref<HireScene> create();

    bool init(VeskCallBack* parent) override;
    void mainLoop(float dt);
};
