#pragma once

#include "src/shell/BaseScene.h"

// The information-session tab; for now it shows its floor and nothing more.
class HuntScene : public BaseScene {
public:
    static engine::Ref<HuntScene> create();

    bool init(VeskCallBack* parent) override;
    void mainLoop(float dt);
};
