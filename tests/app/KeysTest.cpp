// The keys and the mouse wheel of the desktop window, sent through the script driver as the
// window sends them.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/AppRuntime.h"
#include "app/HeadlessDriver.h"
#include "app/SceneDump.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "src/bridge/VeskAppLinkAlet.h"
#include "src/core/DesignSpace.h"
#include "src/root/AppDelegate.h"
#include "src/root/RootScene.h"

namespace {

// Gives the path of a save that does not exist yet. The tests of one process share the folder, so
// each has to clear what the last one left.
std::string freshSave() {
    auto dir =
        std::filesystem::temp_directory_path() / ("tenkoro_keys_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::path save = dir / "save.sqlite";
    // The empty ending is the database itself; the others are SQLite's write-ahead log and shared
    // memory, which must not outlive the database they belong to.
    for (const char* end : {"", "-wal", "-shm"})
        std::filesystem::remove(save.string() + end);
    return save.string();
}

engine::Vec2 middleOf(const engine::Rect& box) {
    return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
}

// SetUp only starts the runtime. Each test calls launch() itself, after writing the settings that
// the first screen should find, and then plays through run().
class KeysTest : public testing::Test {
protected:
    void SetUp() override {
        Options o;
        o.headless = true;
        o.size = {320, 568};
        o.savePath = freshSave();
        o.time = 1700000000;
        // A fixed seed and a fixed time keep the runs alike.
        o.seed = 7;
        runtime_ = std::make_unique<AppRuntime>(o);
        ASSERT_TRUE(runtime_->start());
    }
    // A player past every tutorial step.
    void returningPlayer() {
        // Sets the 81 flags from 0 to 80. Call it before launch(), or the first tutorial step
        // opens and holds the tab keys.
        for (int step = 0; step <= 80; ++step)
            engine::SettingsStore::shared().setInt("SAVED_KEY_TUTORIAL" + std::to_string(step), 1);
    }
    void launch() {
        runtime_->launch();
        run("wait 1");
    }
    // Runs driver lines; the exit code.
    int run(const std::string& script) {
        // Each call has a driver of its own, so whatever carries over from one script to the next
        // lives in the runtime. The result is 0 for a good script and 2 for a bad line.
        HeadlessDriver driver(*runtime_);
        std::istringstream in(script + "\n");
        return driver.run(in);
    }
    // Null when no scene runs or no shown node has the name. The scene owns the node, so look it
    // up again after a step that may close it.
    static const engine::Node* shown(const std::string& name) {
        engine::Scene* scene = engine::Director::shared().runningScene();
        return scene ? SceneDump::findShown(*scene, name) : nullptr;
    }
    // A tap in the middle of the shown node of that name.
    void tapNamed(const std::string& name) {
        const engine::Node* node = shown(name);
        ASSERT_NE(node, nullptr) << name;
        engine::Rect box = node->worldBoundingBox();
        // Node boxes are in world coordinates, while the driver's tap takes design coordinates.
        engine::Vec2 p = DesignSpace::worldToDesign(middleOf(box));
        run("tap " + std::to_string(p.x) + " " + std::to_string(p.y) + "\nwait 1");
    }
    // Counts from 0, one less than the tab's key: key 4 gives 3. It is -1 when the scene's last
    // child is no RootScene.
    static int tab() {
        engine::Scene* scene = engine::Director::shared().runningScene();
        auto* root = dynamic_cast<RootScene*>(scene->children().back().get());
        return root ? root->currentSceneNumber() : -1;
    }
    std::unique_ptr<AppRuntime> runtime_;
};

// What is open, how it was opened, and what Escape leaves.
struct OpenThing {
    const char* what;
    int tab;  // the tab key that leads there
    const char* opener;
    // The node that must be shown after the opener is tapped and gone after Escape.
    const char* view;
};

TEST_F(KeysTest, EscapeClosesWhatIsOpenOnTopAsItsCloseButtonWould) {
    const OpenThing things[] = {
        {"the posting list", 1, "execButton", "closeButton"},
        {"the dictionary", 5, "charaDictionaryButton", "dictionaryCloseButton"},
        {"the business-card dialog", 3, "boostWindow", "boostDialog"},
    };
    returningPlayer();
    launch();
    for (const OpenThing& thing : things) {
        run("key " + std::to_string(thing.tab) + "\nwait 1");
        tapNamed(thing.opener);
        ASSERT_NE(shown(thing.view), nullptr) << thing.what;
        // Keys of the tabs wait while something is open.
        run("key " + std::to_string(thing.tab == 1 ? 2 : 1) + "\nwait 1");
        // The key just sent names a different tab, 2 on the first tab and 1 elsewhere, so an
        // unchanged number shows that it was held back.
        EXPECT_EQ(tab(), thing.tab - 1) << thing.what;
        run("key Escape\nwait 1");
        EXPECT_EQ(shown(thing.view), nullptr) << thing.what;
        // One Escape closes one thing: it must not go on to ask about quitting.
        EXPECT_EQ(shown("quitDialog"), nullptr) << thing.what;
    }
    // The dialog was cancelled: no card went.
    EXPECT_EQ(engine::SettingsStore::shared().getInt("SAVED_KEY_BOOST_ITEM", -1), 3);
}

TEST_F(KeysTest, OnABareScreenEscapeAsksBeforeQuittingAndEscapeAgainCancels) {
    returningPlayer();
    launch();
    EXPECT_EQ(run("key Escape\nwait 1"), 0);
    ASSERT_NE(shown("quitDialog"), nullptr);
    // Asking is not quitting yet; the request is made only when the question is answered with yes.
    EXPECT_FALSE(engine::Director::shared().quitRequested());
    run("key Escape\nwait 1");
    EXPECT_EQ(shown("quitDialog"), nullptr);
    EXPECT_FALSE(engine::Director::shared().quitRequested());
}

TEST_F(KeysTest, EnterSaysYesToTheQuitQuestionAndTheScriptEndsThere) {
    returningPlayer();
    launch();
    run("key Escape\nwait 1");
    // Enter with nothing but the game's floor open does nothing.
    testing::internal::CaptureStdout();
    // The second line would print a value if it ran. Empty output with exit code 0 shows that the
    // script ended at the quit, without an error.
    EXPECT_EQ(run("key Return\nstore get SAVED_KEY_TUTORIAL0"), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_TRUE(engine::Director::shared().quitRequested());
    // The last-seen time must be in the store after a quit; the empty default would mean that it
    // was not written.
    EXPECT_NE(engine::SettingsStore::shared().getString("SAVED_KEY_LAST_SEEN_TIME", ""), "");
}

TEST_F(KeysTest, TabKeysChooseTheTabsOnlyWhileNothingIsOpen) {
    returningPlayer();
    launch();
    // The game opens on the first tab, so key 1 comes last, when it has a change to make.
    for (int key : {2, 3, 4, 5, 1}) {
        run("key " + std::to_string(key) + "\nwait 1");
        EXPECT_EQ(tab(), key - 1);
    }
    run("key Escape\nwait 1\nkey 4\nwait 1");
    EXPECT_EQ(tab(), 0) << "the quit question is open";
}

TEST_F(KeysTest, ATutorialStepWaitsForItsTapButEscapeStillAsksToQuit) {
    // A new player's first step of the tutorial is on screen: no key moves it on.
    launch();
    // Key 1 would lead to tab 0 and Return could answer a question; the tutorial stays on tab 3
    // through both.
    run("key 1\nwait 1\nkey Return\nwait 1");
    EXPECT_EQ(shown("quitDialog"), nullptr);
    EXPECT_EQ(tab(), 3);
    run("key Escape\nwait 1");
    EXPECT_NE(shown("quitDialog"), nullptr);
    // The second Escape takes the question away, and key 1 is tried again: the tutorial must still
    // hold the tabs.
    run("key Escape\nwait 1\nkey 1\nwait 1");
    EXPECT_EQ(shown("quitDialog"), nullptr);
    EXPECT_EQ(tab(), 3);
}

TEST_F(KeysTest, TheWheelScrollsTheListUnderThePointerAndNothingElse) {
    returningPlayer();
    // Forms enough for a long posting list.
    for (int chara = 1; chara <= 30; ++chara)
        engine::SettingsStore::shared().setInt("SAVED_KEY_CHARA_STATE" + std::to_string(chara), 1);
    launch();
    tapNamed("execButton");
    const engine::Node* close = shown("closeButton");
    ASSERT_NE(close, nullptr);
    const engine::ScrollView* scroll = nullptr;
    // The list is found as the first ScrollView beside the close button, under the same parent.
    for (const auto& child : close->parent()->children()) {
        if (!scroll)
            scroll = dynamic_cast<const engine::ScrollView*>(child.get());
    }
    ASSERT_NE(scroll, nullptr);
    engine::Rect box = scroll->worldBoundingBox();
    engine::Vec2 middle = DesignSpace::worldToDesign(middleOf(box));
    std::string at = std::to_string(middle.x) + " " + std::to_string(middle.y);
    // The offset before any turn of the wheel, which the later checks compare with.
    float top = scroll->contentOffset().y;
    // A negative turn raises the offset.
    run("wheel " + at + " -2\nframes 1");
    EXPECT_GT(scroll->contentOffset().y, top) << "turned toward the player, the list goes down";
    // Far more than the two steps taken down, so the offset has to stop at the top.
    run("wheel " + at + " 50\nframes 1");
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, top) << "back up, and no further than its top";
    // A point at the very edge of the screen, outside the list.
    run("wheel 160 2 -2\nframes 1");
    EXPECT_FLOAT_EQ(scroll->contentOffset().y, top) << "the pointer is off the list";
}

TEST_F(KeysTest, EscapeClosesTheWelcomeBackPanelLikeItsTap) {
    returningPlayer();
    // Away an hour, while a selection ended.
    engine::SettingsStore& store = engine::SettingsStore::shared();
    // One hour before the fixed start time of 1700000000.
    store.setString("SAVED_KEY_LAST_SEEN_TIME", std::to_string(1700000000 - 3600));
    // Makes the entry "1_1699999940_0@". Its time lies 60 seconds before the start, so it passed
    // while the player was away.
    store.setString("SAVED_KEY_ACTIVE_SELECTION_LIST",
                    std::to_string(1) + "_" + std::to_string(1700000000 - 60) + "_0@");
    launch();
    ASSERT_NE(shown("welcomeBackView"), nullptr);
    run("key Escape\nwait 1");
    EXPECT_EQ(shown("welcomeBackView"), nullptr);
    EXPECT_EQ(shown("quitDialog"), nullptr);
}

// What a resized window does between its two layouts.
TEST_F(KeysTest, AGameLaidOutAnewGoesBackToItsTab) {
    returningPlayer();
    launch();
    run("key 4\nwait 1");
    AppDelegate game;
    // Read before the restart, which puts the game back on the first tab.
    int shownTab = game.currentTab();
    run("restart\nwait 1");
    EXPECT_EQ(tab(), 0);
    // Takes the number counted from 0 that currentTab() gave: 3 here, for key 4.
    game.returnToTab(shownTab);
    EXPECT_EQ(tab(), 3);
}

TEST_F(KeysTest, TheHostsAlertOverTheGameClosesFirst) {
    returningPlayer();
    launch();
    VeskAppLinkAlet().execOpenAppLinkAlet(1, "新作", "遊んでね", "https://example.com");
    ASSERT_EQ(runtime_->host().alerts().size(), 1u);
    run("key 2\nwait 1");
    EXPECT_EQ(tab(), 0) << "the alert holds the tab keys";
    // The same Escape must close the alert and stop there, without opening the quit question below
    // it.
    run("key Escape\nwait 1");
    EXPECT_TRUE(runtime_->host().alerts().empty());
    EXPECT_EQ(shown("quitDialog"), nullptr);
}

TEST_F(KeysTest, AwayFromTheScreenTheSoundsPauseUntilTheGameIsBack) {
    returningPlayer();
    launch();
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    run("background");
    EXPECT_TRUE(audio.isPaused());
    run("foreground");
    EXPECT_FALSE(audio.isPaused());
}

TEST_F(KeysTest, UnknownKeysAreBadLines) {
    launch();
    testing::internal::CaptureStderr();
    // A key the driver does not know ends the run with exit code 2 and is named on stderr.
    EXPECT_EQ(run("key F13"), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("unknown key F13"), std::string::npos);
}

}  // namespace
