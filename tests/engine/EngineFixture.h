/*
 * Gives engine tests a scene that is already running and lets them step the main loop by hand, at
 * 60 frames a second unless told otherwise.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scene.h"

// A running scene on a 640 x 1136 window, and a clean engine afterwards.
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::shared().setWinSize({640, 1136});
        engine::Director::shared().setContentScaleFactor(1);
        engine::Director::shared().startAnimation();
        scene = engine::Scene::create();
        engine::Director::shared().runWithScene(scene);
    }
    void TearDown() override {
        // The fixture's own reference keeps the scene alive while the engine resets.
        engine::Runtime::reset();
        scene.reset();
    }
    void frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            engine::Director::shared().mainLoop(dt);
    }
    engine::Ref<engine::Scene> scene;
};
