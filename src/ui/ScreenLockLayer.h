#pragma once

#include "engine/scene/Layer.h"

// Takes every touch while it exists, in front of every button made before it (priority -128,
// the menus' own, and registered later). Only removeLayer lets the touches through again.
class ScreenLockLayer : public engine::Layer {
public:
    static constexpr int kTag = 10009;

    // Registered for touches at once.
    static engine::Ref<ScreenLockLayer> create();
    ScreenLockLayer();

    void removeLayer();
    bool onTouchBegan(engine::Touch& touch) override;
};
