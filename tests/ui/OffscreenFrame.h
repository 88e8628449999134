#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

// One 640 x 1136 offscreen frame for a whole test program, for the scene tests that keep
// pictures for a person to look at and read a few telling pixels.
class OffscreenFrame {
public:
    static engine::Renderer& renderer() {
        static engine::Renderer* r = [] {
            setenv("SDL_VIDEODRIVER", "dummy", 0);
            auto* made = new engine::Renderer;
            made->openOffscreen({640, 1136});
            return made;
        }();
        return *r;
    }

    // Draws the running scene and keeps it as a PNG in the test's temporary folder.
    static void save(const std::string& name) {
        engine::Director::shared().drawScene();
        std::string path = (std::filesystem::path(::testing::TempDir()) / name).string();
        EXPECT_TRUE(renderer().saveFrame(path));
    }

    // A pixel at a design point, y up.
    static engine::Color4B pixelAt(float x, float y) {
        return renderer().pixelAt(static_cast<int>(x * 2), static_cast<int>(y * 2));
    }
};
