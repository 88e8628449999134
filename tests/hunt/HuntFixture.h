#pragma once

#include <string>

#include "../shell/ShellFixture.h"
#include "engine/scene/MenuItem.h"
#include "src/core/SavedKeys.h"
#include "src/hunt/HuntScene.h"

// The launched game on this folder's small word and character tables (fixtures/csv), with the
// helpers the session tests share: held words, the session tab, and taps on named nodes.
class HuntFixture : public ShellFixture {
public:
    // A returning player who has seen the session tutorials, unless a test says otherwise.
    static void experiencedPlayer() {
        returningPlayer();
        for (int step : {4, 5, 44})
            store().setInt(VeskUtil::numberedKey(SAVED_KEY_TUTORIAL, step), 1);
    }
    static void holdWord(int id, int stock) {
        store().setInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, id), stock);
    }
    static int stockOf(int id) {
        return store().getInt(VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, id), -1);
    }
    static void setSpeakerLevel(int level) {
        store().setInt(VeskUtil::numberedKey(SAVED_KEY_ARCHIVE, 2), level);
    }
    // The session floor's last spawn decisions, seconds before the start of the clock.
    static void lastAppearedAgo(uint32_t company, uint32_t student) {
        store().setString(SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE,
                          std::to_string(kStart - company));
        store().setString(SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE,
                          std::to_string(kStart - student));
    }

    // Launches and opens the session tab (tab 3).
    HuntScene* enterHunt() {
        launch();
        tapTab(3);
        return dynamic_cast<HuntScene*>(root()->currentScene());
    }
};
