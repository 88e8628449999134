/*
 * Prepares the display, the advertising spots and the store at launch, then passes the host's
 * later calls to the running root scene. No pointer to that scene is kept: runningRootScene looks
 * it up on each call, so a call that finds none does nothing or answers false or -1. The launch
 * order matters, because building the root scene already reads the saved state and asks for a
 * banner.
 */
#include "src/root/AppDelegate.h"

#include <string>

#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/AppConfig.h"
#include "engine/scene/Scene.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/root/KeyCommands.h"
#include "src/root/RootScene.h"

namespace {

// Only a key with no value at all gets the default. A stored 0 counts as a value, so later
// launches leave the player's progress alone.
void writeIntWhenAbsent(const std::string& key, int value) {
    if (VeskUtil::getValueFromUserDetaul(key, VeskUtil::kIntValue).isNull())
        VeskUtil::setValueToUserDefault(key, value, VeskUtil::kIntValue);
}

void writeStringWhenAbsent(const std::string& key, const std::string& value) {
    if (VeskUtil::getValueFromUserDetaul(key, VeskUtil::kStringValue).isNull())
        VeskUtil::setValueToUserDefault(key, value, VeskUtil::kStringValue);
}

void registerAdSpots() {
    const engine::AppConfig& config = engine::AppConfig::shared();
    std::string publisher = config.get("ads.publisher_id");
    std::string media = config.get("ads.media_id");
    engine::AdNetwork& ads = engine::AdNetwork::shared();
    ads.setTestMode(false);
    ads.registerBanner(publisher, media, config.get("ads.banner_spot_id"));
    ads.registerFullScreen(publisher, media, config.get("ads.fullscreen_a_spot_id"));
    ads.registerFullScreen(publisher, media, config.get("ads.fullscreen_b_spot_id"));
}

// The root scene when it is the running scene's top-most child.
RootScene* runningRootScene() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene || scene->children().empty())
        return nullptr;
    // The cast gives null when the last child is something else; the callers check for that.
    return dynamic_cast<RootScene*>(scene->children().back().get());
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::shared();
    // Pictures are drawn for a design 640 pixels wide.
    director.setContentScaleFactor(640.0f / VeskGlobalData::getWinSize().width);
    director.setFrameInterval(1.0 / 60);
    // Must come before the root scene is built, since its init asks for the banner spot registered
    // here.
    registerAdSpots();
    writeDefaults();
    VeskGlobalData::sharedManager();
    for (int archive : {1, 2}) {
        if (VeskGlobalData::checkArchive(archive) == 0)
            VeskGlobalData::setArchive(archive, 1);
    }
    writeIntWhenAbsent(VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, 7), 1);
    VeskSoundManager::sharedManager()->preloadGlobalSounds();
    director.runWithScene(RootScene::scene());
    return true;
}

void AppDelegate::writeDefaults() {
    writeIntWhenAbsent(SAVED_KEY_CURRENT_MONEY, 100);
    writeIntWhenAbsent(SAVED_KEY_BOOST_ITEM, 3);
    writeIntWhenAbsent(SAVED_KEY_TOTAL_HIRE_COUNT, 0);
    writeIntWhenAbsent(SAVED_KEY_REVIEW_FLAG, 0);
    writeIntWhenAbsent(SAVED_KEY_MY_AD_SKIP_COUNT, 0);
    // Written by the first launch only, so it goes on holding the time of that launch.
    writeStringWhenAbsent(SAVED_KEY_GAME_START_TIME, std::to_string(engine::Clock::now()));
    writeStringWhenAbsent(SAVED_KEY_BOOST_TIME, "0");
    writeStringWhenAbsent(SAVED_KEY_LAST_AD_MOVIE_DATE, "0");
}

void AppDelegate::applicationDidEnterBackground() {
    engine::Director::shared().stopAnimation();
    // The scene saves the time on its way out, and the welcome-back panel later counts the absence
    // from it.
    if (RootScene* root = runningRootScene())
        root->onGoToInActive();
}

void AppDelegate::applicationWillEnterForeground() {
    engine::Director::shared().startAnimation();
    if (RootScene* root = runningRootScene())
        root->onBackFromInActive();
}

bool AppDelegate::keyPressed(const std::string& key) {
    RootScene* root = runningRootScene();
    return root && KeyCommands::press(*root, key);
}

bool AppDelegate::wheelTurned(engine::Vec2 world, float turns) {
    RootScene* root = runningRootScene();
    return root && KeyCommands::wheel(*root, world, turns);
}

int AppDelegate::currentTab() const {
    RootScene* root = runningRootScene();
    return root ? root->currentSceneNumber() : -1;
}

void AppDelegate::returnToTab(int tab) {
    RootScene* root = runningRootScene();
    // Refuses the -1 that currentTab gives without a root scene, and the tab already open, which
    // changeScene would tear down and build again. During the first run the tutorial decides which
    // tab is shown.
    if (!root || tab < 0 || tab == root->currentSceneNumber() ||
        VeskGlobalData::getTutorialState(0) == 0)
        return;
    root->changeScene(tab);
}
