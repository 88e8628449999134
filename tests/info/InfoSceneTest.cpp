/*
 * Walks through the info tab as a player would: the total of hires, the two dictionaries, the
 * sound and card switches, and the sheets opened from a dictionary. Each test saves its state,
 * opens the tab and taps nodes by name, then reads the scene's children, the button pictures, the
 * store or the recorded host calls. An open dictionary disables the tab's own buttons and the
 * bottom bar, so it has to be closed before another dictionary or tab is chosen. Sheets lie above
 * the dictionary and close without closing it.
 */
#include <algorithm>
#include <cstdlib>

#include "InfoFixture.h"
#include "src/hire/CharaDetailView.h"
#include "src/hire/DocDetailView.h"
#include "src/hunt/MaterialDetailView.h"
#include "src/info/DictionaryListView.h"
#include "src/info/InfoScene.h"
#include "src/shell/DialogTutorialView.h"
#include "src/ui/VeskButtonListView.h"

namespace {

class InfoSceneTest : public InfoFixture {
protected:
    // The game launched and the info tab chosen.
    InfoScene* openInfoTab() {
        // Values stored before this call are in place when the tab opens. The result is null if
        // tab 5 does not bring up an InfoScene.
        launch();
        tapTab(5);
        return dynamic_cast<InfoScene*>(root()->currentScene());
    }
    // A missing menu counts as disabled, so it takes the later EXPECT_TRUE over the same names to
    // show that the menus exist.
    static bool menuEnabled(const std::string& name) {
        auto* menu = findAs<engine::Menu>(name);
        return menu && menu->isEnabled();
    }
    static std::vector<DictionaryListView*> dictionaries(InfoScene* scene) {
        return childrenOf<DictionaryListView>(scene);
    }
    // Opening a tab clicks as well, so the tests compare this count with an earlier one instead of
    // expecting a fixed number.
    static int buttonClicks() { return soundsPlayed("Sounds/se_button.mp3"); }
};

TEST_F(InfoSceneTest, ShowsTheTotalOfHires) {
    InfoScene* scene = openInfoTab();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(textOf(findNamed("totalLabel")), "0人");

    setInt(SAVED_KEY_TOTAL_HIRE_COUNT, 17);
    // The new total is looked for only after leaving the tab and coming back, when the label is
    // set from the store.
    tapTab(1);
    tapTab(5);
    EXPECT_EQ(textOf(findNamed("totalLabel")), "17人");
}

TEST_F(InfoSceneTest, ADictionaryRestsTheTabUntilItClosesAndOpensAgain) {
    InfoScene* scene = openInfoTab();
    ASSERT_TRUE(tapNamed("charaDictionaryButton"));
    ASSERT_EQ(dictionaries(scene).size(), 1u);
    EXPECT_EQ(dictionaries(scene)[0]->drawType(), 1);
    EXPECT_TRUE(scene->isDictionaryOpen());
    for (const char* name : {"infoButtons", "soundButton", "boostButton"})
        EXPECT_FALSE(menuEnabled(name)) << name;
    EXPECT_FALSE(root()->bottomTabBar()->isEnabled());
    // The switch under the panel does nothing.
    tapNamed("soundButton");
    EXPECT_TRUE(VeskSoundManager::sharedManager()->isSoundOn());

    ASSERT_TRUE(tapNamed("dictionaryCloseButton"));
    EXPECT_TRUE(dictionaries(scene).empty());
    EXPECT_FALSE(scene->isDictionaryOpen());
    for (const char* name : {"infoButtons", "soundButton", "boostButton"})
        EXPECT_TRUE(menuEnabled(name)) << name;
    EXPECT_TRUE(root()->bottomTabBar()->isEnabled());

    // The button just used opens its dictionary again; the other one opens the words.
    tapNamed("charaDictionaryButton");
    // Exactly one panel shows that the closed one is gone and that the second opening did not
    // stack another on it.
    ASSERT_EQ(dictionaries(scene).size(), 1u);
    tapNamed("dictionaryCloseButton");
    tapNamed("materialDictionaryButton");
    ASSERT_EQ(dictionaries(scene).size(), 1u);
    EXPECT_EQ(dictionaries(scene)[0]->drawType(), 2);
}

TEST_F(InfoSceneTest, TheSoundSwitchTurnsTheSoundOffAndOnAgain) {
    openInfoTab();
    // The picture offers what a press will do, not the present state: the "off" picture stands
    // while the sound is on.
    EXPECT_EQ(pictureOf(findNamed("soundButton")), "Images/info/info_button_sound_off.png");
    int clicks = buttonClicks();

    tapNamed("soundButton");
    EXPECT_FALSE(VeskSoundManager::sharedManager()->isSoundOn());
    // The default of -1 makes a value that was never written fail, where a default of 0 would pass
    // for a saved silence.
    EXPECT_EQ(store().getInt(SAVED_KEY_SOUND_STATE, -1), 0);
    EXPECT_EQ(pictureOf(findNamed("soundButton")), "Images/info/info_button_sound_on.png");
    EXPECT_EQ(buttonClicks(), clicks) << "no click once the sound is off";
    tapTab(1);
    EXPECT_EQ(buttonClicks(), clicks) << "the rest of the game is silent too";
    tapTab(5);

    tapNamed("soundButton");
    EXPECT_TRUE(VeskSoundManager::sharedManager()->isSoundOn());
    EXPECT_EQ(store().getInt(SAVED_KEY_SOUND_STATE, -1), 1);
    EXPECT_EQ(pictureOf(findNamed("soundButton")), "Images/info/info_button_sound_off.png");
    // Switching on plays its click because the sound is already back by then, which makes this the
    // only new click since the count was taken.
    EXPECT_EQ(buttonClicks(), clicks + 1);
}

// The dummy driver of SDL stands in for the desktop's sound card.
TEST_F(InfoSceneTest, TheSoundSwitchClosesTheSoundDeviceAndOpensItAgain) {
    // The driver has to be named before openDevice() reads the environment; the final 1 replaces a
    // value that is already set.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    if (!audio.openDevice())
        GTEST_SKIP() << "no dummy sound driver";
    openInfoTab();
    tapNamed("soundButton");
    EXPECT_FALSE(audio.isLoaded("Sounds/se_button.mp3"));
    // The recorded requests tell a real shutdown of the device from sounds that were merely
    // unloaded.
    const auto& requests = audio.requests();
    EXPECT_NE(std::find(requests.begin(), requests.end(), "shutdown"), requests.end());

    tapNamed("soundButton");
    EXPECT_FALSE(audio.isSilent()) << "the device opened again";
    EXPECT_TRUE(audio.isLoaded("Sounds/se_button.mp3"));
    // The audio engine is shared by the whole process, so it is put back to silent for the tests
    // that follow.
    audio.useSilent();
}

TEST_F(InfoSceneTest, TheSoundSwitchShowsASavedSilenceAfterARestart) {
    setInt(SAVED_KEY_SOUND_STATE, 0);
    openInfoTab();
    EXPECT_EQ(pictureOf(findNamed("soundButton")), "Images/info/info_button_sound_on.png");
}

TEST_F(InfoSceneTest, TheCardSwitchTogglesTheSharedDialogSetting) {
    openInfoTab();
    // This picture follows the stored value, off for 0 and on for 1, the reverse of the sound
    // switch.
    EXPECT_EQ(pictureOf(findNamed("boostButton")), "Images/info/info_button_boost_dialog_off.png");
    tapNamed("boostButton");
    EXPECT_EQ(store().getInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, -1), 1);
    EXPECT_EQ(pictureOf(findNamed("boostButton")), "Images/info/info_button_boost_dialog_on.png");
    tapNamed("boostButton");
    EXPECT_EQ(store().getInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, -1), 0);
    EXPECT_EQ(pictureOf(findNamed("boostButton")), "Images/info/info_button_boost_dialog_off.png");

    // Set elsewhere (the boost dialogs' check box), the switch shows it when the tab opens.
    setInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, 1);
    tapTab(1);
    tapTab(5);
    EXPECT_EQ(pictureOf(findNamed("boostButton")), "Images/info/info_button_boost_dialog_on.png");
}

TEST_F(InfoSceneTest, SheetsOpenOverTheDictionaryAndCloseThemselves) {
    setCharaState(1, 2);
    setStock(11, 0);
    InfoScene* scene = openInfoTab();
    tapNamed("charaDictionaryButton");

    tapNamed("resumeButton1");
    auto* resume = dynamic_cast<CharaDetailView*>(scene->childByTag(InfoScene::kResumeTag));
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ(resume->charaId(), 1);
    EXPECT_EQ(resume->drawType(), 1);
    // The last child is drawn last, so being at the back of the list means lying on top.
    EXPECT_EQ(scene->children().back().get(), resume) << "on top of the dictionary";
    ASSERT_TRUE(tapNamed("closeButton"));
    EXPECT_EQ(scene->childByTag(InfoScene::kResumeTag), nullptr);
    EXPECT_TRUE(scene->isDictionaryOpen()) << "the dictionary stays open under its sheets";
    // Closing a sheet must not wake the tab while the dictionary is still open; only the
    // dictionary's own closing does that.
    EXPECT_FALSE(root()->bottomTabBar()->isEnabled());

    // Both sheets name their button "closeButton", so the résumé is closed before the form opens
    // and the name stays unambiguous.
    tapNamed("formButton1");
    std::vector<DocDetailView*> forms = childrenOf<DocDetailView>(scene);
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0]->charaId(), 1);
    EXPECT_EQ(forms[0]->drawType(), 1);
    tapNamed("closeButton");
    EXPECT_TRUE(childrenOf<DocDetailView>(scene).empty());

    // The tab's buttons rest under an open dictionary, so the students' panel is closed before the
    // words are chosen.
    tapNamed("dictionaryCloseButton");
    tapNamed("materialDictionaryButton");
    tapNamed("wordButton11");
    std::vector<MaterialDetailView*> words = childrenOf<MaterialDetailView>(scene);
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0]->materialId(), 11);
    tapNamed("materialDetailCloseButton");
    EXPECT_TRUE(childrenOf<MaterialDetailView>(scene).empty());
    EXPECT_EQ(dictionaries(scene).size(), 1u);
}

TEST_F(InfoSceneTest, ReadingTheShareTutorialSharesFromTheOpenResume) {
    setCharaState(1, 2);
    InfoScene* scene = openInfoTab();
    tapNamed("charaDictionaryButton");
    tapNamed("resumeButton1");
    // The log is cleared once the résumé is open, so the host calls counted below come from the
    // share button and the tutorial alone.
    clearLog();
    // The first press asks for the tutorial instead of sharing.
    ASSERT_TRUE(tapNamed("shareButton"));
    seconds(0.5);
    std::vector<DialogTutorialView*> dialogs = childrenOf<DialogTutorialView>(root());
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(hostCalls("execOpenSpecialTweet").empty());

    tapMiddle(dialogs[0]->childByTag(DialogTutorialView::kOkOrNoButtonTag));
    EXPECT_EQ(hostCalls("execOpenSpecialTweet").size(), 1u);

    // Without a résumé open the end of the tutorial changes nothing.
    tapNamed("closeButton");
    ASSERT_EQ(scene->childByTag(InfoScene::kResumeTag), nullptr);
    // The event is handed to the root directly, without a dialog. With the résumé gone nothing may
    // answer it, so the count stays at 1.
    root()->eventFromView("onTutorialDialogDone", 39);
    EXPECT_EQ(hostCalls("execOpenSpecialTweet").size(), 1u);
}

}  // namespace
