/*
 * Checks the sound manager through the requests it makes of the audio engine, which runs silent
 * here and records each one as text, such as "play Sounds/se_button.mp3". The on or off setting is
 * saved under SAVED_KEY_SOUND_STATE and read once by the shared manager, so purging that manager
 * plays the part of a restart. Looking at the requests also clears them, so each comparison covers
 * only the calls made since the last look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestFixture.h"
#include "engine/platform/AudioEngine.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"

namespace {

// Preload and unload requests are compared as whole lists, so the order here must match the order
// in which the manager goes through its effects.
const std::vector<std::string> kEffects = {
    "Sounds/se_button.mp3",         "Sounds/se_button2.mp3",     "Sounds/se_mother.mp3",
    "Sounds/se_put_doc.mp3",        "Sounds/se_joy_cheer.mp3",   "Sounds/se_pick_material.mp3",
    "Sounds/se_pick_student2.mp3",  "Sounds/se_recipe_fail.mp3", "Sounds/se_recipe_creationg.mp3",
    "Sounds/se_saiyou_1.mp3",       "Sounds/se_saiyou_2.mp3",    "Sounds/se_saiyou_3.mp3",
    "Sounds/se_recipe_success.mp3", "Sounds/se_celebrate.mp3"};

// For "preload" the first entry is "preload Sounds/se_button.mp3", followed by one for each other
// effect.
std::vector<std::string> each(const std::string& verb) {
    std::vector<std::string> requests;
    for (const std::string& path : kEffects)
        requests.push_back(verb + " " + path);
    return requests;
}

class SoundManager : public CoreTestFixture {
protected:
    void SetUp() override {
        CoreTestFixture::SetUp();
        audio().useSilent();
        // The engine is shared by the whole process, so requests left from before this test must
        // go.
        audio().clearRequests();
    }
    void TearDown() override {
        VeskSoundManager::purgeSharedManager();
        CoreTestFixture::TearDown();
    }
    static engine::AudioEngine& audio() { return engine::AudioEngine::shared(); }
    // What the player was asked since the last look.
    static std::vector<std::string> requests() {
        std::vector<std::string> seen = audio().requests();
        audio().clearRequests();
        return seen;
    }
    static void restart() { VeskSoundManager::purgeSharedManager(); }
};

TEST_F(SoundManager, AFirstLaunchPreloadsAndPlays) {
    // Nothing has been saved yet, and a missing setting counts as sound on.
    VeskSoundManager::sharedManager()->preloadGlobalSounds();
    EXPECT_EQ(requests(), each("preload"));
    EXPECT_TRUE(VeskSoundManager::playGlobalSoundDirectly("Sounds/se_saiyou_2.mp3"));
    VeskSoundManager::playCommandButtonSound();
    VeskSoundManager::playCommonCategoryChangeSound();
    EXPECT_EQ(requests(),
              (std::vector<std::string>{"play Sounds/se_saiyou_2.mp3", "play Sounds/se_button.mp3",
                                        "play Sounds/se_button2.mp3"}));
}

TEST_F(SoundManager, DisablingUnloadsShutsDownAndSurvivesARestart) {
    VeskSoundManager::disableSound();
    std::vector<std::string> expected = each("unload");
    // The shutdown must come last, after every effect has been unloaded.
    expected.push_back("shutdown");
    EXPECT_EQ(requests(), expected);
    EXPECT_EQ(VeskUtil::getValueFromUserDetaul(SAVED_KEY_SOUND_STATE, 0), engine::Value(0));
    // With sound off a play still returns true, so the setting does not look like a failure. The
    // empty list at the end shows that none of these calls reached the engine.
    EXPECT_TRUE(VeskSoundManager::sharedManager()->playSound("Sounds/se_button.mp3"));
    restart();
    VeskSoundManager::sharedManager()->preloadGlobalSounds();
    EXPECT_TRUE(VeskSoundManager::sharedManager()->playSound("Sounds/se_button.mp3"));
    VeskSoundManager::playCommandButtonSound();
    EXPECT_TRUE(requests().empty());
}

TEST_F(SoundManager, EnablingBringsTheEffectsBackWithoutARestart) {
    VeskSoundManager::disableSound();
    // Throws away the unload and shutdown requests so that the next look shows only what enabling
    // does.
    requests();
    VeskSoundManager::enableSound();
    EXPECT_EQ(requests(), each("preload"));
    EXPECT_EQ(VeskUtil::getValueFromUserDetaul(SAVED_KEY_SOUND_STATE, 0), engine::Value(1));
    VeskSoundManager::playCommandButtonSound();
    EXPECT_EQ(requests(), std::vector<std::string>{"play Sounds/se_button.mp3"});
}

TEST_F(SoundManager, ReadsTheSavedSettingOnce) {
    // Only a stored 0 turns sound off; 5 counts as on, and so does the -1 left by a removed
    // number.
    const std::pair<int, bool> cases[] = {{0, false}, {1, true}, {5, true}, {-1, true}};
    for (auto [stored, on] : cases) {
        restart();
        VeskUtil::setValueToUserDefault(SAVED_KEY_SOUND_STATE, stored, 0);
        EXPECT_EQ(VeskSoundManager::sharedManager()->isSoundOn(), on) << stored;
        // The opposite setting is saved behind the manager's back, and its answer must stay the
        // same until the next restart.
        VeskUtil::setValueToUserDefault(SAVED_KEY_SOUND_STATE, on ? 0 : 1, 0);
        EXPECT_EQ(VeskSoundManager::sharedManager()->isSoundOn(), on) << stored;
    }
}

}  // namespace
