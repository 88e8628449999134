/*
 * Plays effects through the engine's audio behind one on/off switch, which is read from the
 * settings store when the manager is built. While the switch is off, playing and preloading do
 * nothing. enableSound and disableSound change the switch, the loaded effects and the saved
 * setting together, so the choice holds on the next start.
 */
#include "src/core/VeskSoundManager.h"

#include "engine/base/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AudioEngine.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"

namespace {

// The effects every scene may play, in the order they are preloaded.
constexpr const char* kGlobalSounds[] = {
    "Sounds/se_button.mp3",         "Sounds/se_button2.mp3",     "Sounds/se_mother.mp3",
    "Sounds/se_put_doc.mp3",        "Sounds/se_joy_cheer.mp3",   "Sounds/se_pick_material.mp3",
    "Sounds/se_pick_student2.mp3",  "Sounds/se_recipe_fail.mp3", "Sounds/se_recipe_creationg.mp3",
    "Sounds/se_saiyou_1.mp3",       "Sounds/se_saiyou_2.mp3",    "Sounds/se_saiyou_3.mp3",
    "Sounds/se_recipe_success.mp3", "Sounds/se_celebrate.mp3",
};

engine::Ref<VeskSoundManager>& instance() {
    static engine::Ref<VeskSoundManager> manager;
    return manager;
}

void saveSoundState(int on) {
    VeskUtil::setValueToUserDefault(SAVED_KEY_SOUND_STATE, on, VeskUtil::kIntValue);
}

}  // namespace

VeskSoundManager* VeskSoundManager::sharedManager() {
    if (!instance()) {
        engine::Value saved =
            VeskUtil::getValueFromUserDetaul(SAVED_KEY_SOUND_STATE, VeskUtil::kIntValue);
        // Sound is on unless a 0 was saved, since an absent setting reads as 1.
        instance() = engine::Ref<VeskSoundManager>(new VeskSoundManager(saved.asInt(1) != 0));
        engine::Runtime::atReset(&VeskSoundManager::purgeSharedManager);
    }
    return instance().get();
}

void VeskSoundManager::purgeSharedManager() {
    instance().reset();
}

void VeskSoundManager::preloadGlobalSounds() {
    if (!soundOn_)
        return;
    for (const char* path : kGlobalSounds)
        engine::AudioEngine::shared().preload(path);
}

bool VeskSoundManager::playSound(const std::string& path) {
    if (soundOn_)
        engine::AudioEngine::shared().play(path);
    // True even when the sound is off, so the result does not tell whether anything was played.
    return true;
}

bool VeskSoundManager::playGlobalSoundDirectly(const std::string& path) {
    return sharedManager()->playSound(path);
}

void VeskSoundManager::playCommandButtonSound() {
    playGlobalSoundDirectly("Sounds/se_button.mp3");
}

void VeskSoundManager::playCommonCategoryChangeSound() {
    playGlobalSoundDirectly("Sounds/se_button2.mp3");
}

void VeskSoundManager::disableSound() {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    // The effects are unloaded while the audio engine is still running; the shutdown comes after.
    for (const char* path : kGlobalSounds)
        audio.unload(path);
    audio.shutdown();
    sharedManager()->soundOn_ = false;
    saveSoundState(0);
}

void VeskSoundManager::enableSound() {
    VeskSoundManager* manager = sharedManager();
    // Must be set before the preload, which returns at once while the switch is off.
    manager->soundOn_ = true;
    manager->preloadGlobalSounds();
    saveSoundState(1);
}
