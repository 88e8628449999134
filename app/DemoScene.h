#pragma once

#include "engine/scene/Scene.h"

// A small scene that shows what the engine draws, until the game's own shell takes over.
class DemoScene : public engine::Scene {
public:
    static engine::Ref<DemoScene> create();
    void onEnter() override;

private:
    bool built_ = false;
};
