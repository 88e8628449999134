#pragma once

#include <string>

#include "../ui/RecordingSink.h"
#include "../ui/UiFixture.h"
#include "engine/base/FileUtils.h"
#include "engine/platform/AudioEngine.h"
#include "src/core/SavedKeys.h"

// The hiring views on the small cast of fixtures/csv (five students with the real pictures, hire
// values in every colour band and recipes of one to four words), in front of the built assets.
class HireFixture : public UiFixture {
protected:
    static constexpr uint32_t kStart = 1700000000;

    void SetUp() override {
        UiFixture::SetUp();
        engine::FileUtils::setSearchPaths(
            {std::string(HIRE_TESTS_DIR) + "/fixtures", TENKORO_ASSETS_DIR});
        // The global data read its tables under the assets alone; read them again.
        useWindowWidth(640);
    }

    static void setCharaState(int charaId, int state) {
        storeInt(VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, charaId), state);
    }
    static void setStock(int materialId, int stock) {
        storeInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, materialId), stock);
    }

    static bool played(const std::string& path) {
        for (const std::string& request : engine::AudioEngine::shared().requests()) {
            if (request == "play " + path)
                return true;
        }
        return false;
    }

    RecordingSink sink;
};
