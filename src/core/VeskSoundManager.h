#pragma once

#include <string>

#include "engine/base/Object.h"

// Every sound effect of the game is played through here, so that the player's sound setting
// silences the whole game and survives restarts.
class VeskSoundManager : public engine::Object {
public:
    // Created on the first call, with the saved setting (absent counts as on).
    static VeskSoundManager* sharedManager();
    // Drops the manager; the next sharedManager() reads the setting again. The runtime reset
    // calls it.
    static void purgeSharedManager();

    // Preloads the global effects while sound is on.
    void preloadGlobalSounds();
    // Plays the effect once while sound is on; true either way.
    bool playSound(const std::string& path);
    bool isSoundOn() const { return soundOn_; }

    static bool playGlobalSoundDirectly(const std::string& path);
    // The sound of ordinary buttons.
    static void playCommandButtonSound();
    // The sound of switching a category or a page.
    static void playCommonCategoryChangeSound();
    static void disableSound();
    static void enableSound();

private:
    explicit VeskSoundManager(bool soundOn) : soundOn_(soundOn) {}

    bool soundOn_;
};
