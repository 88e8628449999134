#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/EngineFixture.h"

// A running scene drawn into a small offscreen frame, a temporary asset folder on the search
// path, and the log captured. Pixels are read with y up, like points.
class OffscreenFixture : public EngineFixture {
protected:
    static constexpr int kSide = 200;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Director::shared().setWinSize({kSide, kSide});
        engine::Director::shared().setRenderer(&renderer());
        savedPaths_ = engine::FileUtils::searchPaths();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            std::filesystem::temp_directory_path() / ("tenkoro_" + std::to_string(getpid()) + "_" +
                                                      test->test_suite_name() + "_" + test->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::FileUtils::addSearchPath(folder.string());
        engine::Log::setQuiet(true);
        engine::Log::takeRecent();
    }

    void TearDown() override {
        EngineFixture::TearDown();
        engine::TextureCache::shared().clear();
        engine::Director::shared().setRenderer(nullptr);
        engine::FileUtils::setSearchPaths(savedPaths_);
        std::filesystem::remove_all(folder);
        engine::Log::setQuiet(false);
    }

    // One renderer for the whole run: cached textures keep the renderer's copies of themselves.
    static engine::Renderer& renderer() {
        static engine::Renderer* r = [] {
            auto* made = new engine::Renderer;
            made->openOffscreen({kSide, kSide});
            return made;
        }();
        return *r;
    }

    void drawFrame() { engine::Director::shared().drawScene(); }

    engine::Color4B pixel(int x, int y) { return renderer().pixelAt(x, y); }

    // The log lines written since the last call that contain the word.
    int logLinesWith(const std::string& word) {
        int count = 0;
        for (const std::string& line : engine::Log::takeRecent()) {
            if (line.find(word) != std::string::npos)
                ++count;
        }
        return count;
    }

    std::filesystem::path folder;

private:
    std::vector<std::string> savedPaths_;
};
