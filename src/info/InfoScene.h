#pragma once

#include "src/shell/BaseScene.h"

// The info tab; for now it shows its floor and nothing more.
class InfoScene : public BaseScene {
public:
    static engine::Ref<InfoScene> create();

    bool init(VeskCallBack* parent) override;
    void mainLoop(float dt);
};
