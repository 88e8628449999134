/*
 * Gives a core test a world of its own and takes it down again. SetUp quiets and empties the log,
 * starts the virtual clock at kStart, and opens a new settings file; TearDown resets the runtime,
 * closes the store and deletes the file.
 */
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Runtime.h"
#include "engine/platform/SettingsStore.h"
#include "src/core/VeskGlobalData.h"

// Each test gets a fresh store in a temporary file, the virtual clock, a 640 x 1136 window and
// the small master tables of fixtures/csv.
class CoreTestFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kStart = 1700000000;

    void SetUp() override {
        engine::Log::setQuiet(true);
        engine::Log::takeRecent();
        engine::Clock::useVirtual(kStart);
        engine::Director::shared().setWinSize({640, 1136});
        useFixtures("fixtures");
        // The folder name joins suite, test and process id, so tests running in parallel processes
        // do not share a store. Leftovers under the same name are removed before opening.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        storeDir_ = std::filesystem::path(::testing::TempDir()) / "core_tests" /
                    (std::string(test->test_suite_name()) + "." + test->name() + "." +
                     std::to_string(::getpid()));
        std::filesystem::remove_all(storeDir_);
        ASSERT_TRUE(store().open((storeDir_ / "settings.sqlite").string()));
    }

    void TearDown() override {
        engine::Runtime::reset();
        // The store must be closed before the folder holding its file is deleted.
        store().close();
        std::filesystem::remove_all(storeDir_);
        engine::Clock::useReal();
    }

    static void useFixtures(const std::string& folder) {
        engine::FileUtils::setSearchPaths({std::string(CORE_TESTS_DIR) + "/" + folder});
    }

    static engine::SettingsStore& store() { return engine::SettingsStore::shared(); }

    // True when some log line written since the last look contains text.
    static bool logged(const std::string& text) {
        // takeRecent also empties the log, so a second call cannot find a line from the same
        // batch.
        for (const std::string& line : engine::Log::takeRecent()) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    std::filesystem::path storeDir_;
};
