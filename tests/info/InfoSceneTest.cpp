#include "InfoFixture.h"
#include "src/info/DictionaryListView.h"
#include "src/info/InfoScene.h"
#include "src/ui/VeskButtonListView.h"

namespace {

class InfoSceneTest : public InfoFixture {
protected:
    // The game launched and the info tab chosen.
    InfoScene* openInfoTab() {
        launch();
        tapTab(5);
        return dynamic_cast<InfoScene*>(root()->currentScene());
    }
    static bool menuEnabled(const std::string& name) {
        auto* menu = findAs<engine::Menu>(name);
        return menu && menu->isEnabled();
    }
    static std::vector<DictionaryListView*> dictionaries(InfoScene* scene) {
        return childrenOf<DictionaryListView>(scene);
    }
    static int buttonClicks() { return soundsPlayed("Sounds/se_button.mp3"); }
};

TEST_F(InfoSceneTest, ShowsTheTotalOfHires) {
    InfoScene* scene = openInfoTab();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(textOf(find("totalLabel")), "0人");

    setInt(SAVED_KEY_TOTAL_HIRE_COUNT, 17);
    tapTab(1);
    tapTab(5);
    EXPECT_EQ(textOf(find("totalLabel")), "17人");
}

TEST_F(InfoSceneTest, ADictionaryRestsTheTabUntilItClosesAndOpensAgain) {
    InfoScene* scene = openInfoTab();
    ASSERT_TRUE(tapNode("charaDictionaryButton"));
    ASSERT_EQ(dictionaries(scene).size(), 1u);
    EXPECT_EQ(dictionaries(scene)[0]->drawType(), 1);
    EXPECT_TRUE(scene->isDictionaryOpen());
    for (const char* name : {"infoButtons", "soundButton", "boostButton"})
        EXPECT_FALSE(menuEnabled(name)) << name;
    EXPECT_FALSE(root()->bottomTabBar()->isEnabled());
    // The switch under the panel does nothing.
    tapNode("soundButton");
    EXPECT_TRUE(VeskSoundManager::sharedManager()->isSoundOn());

    ASSERT_TRUE(tapNode("dictionaryCloseButton"));
    EXPECT_TRUE(dictionaries(scene).empty());
    EXPECT_FALSE(scene->isDictionaryOpen());
    for (const char* name : {"infoButtons", "soundButton", "boostButton"})
        EXPECT_TRUE(menuEnabled(name)) << name;
    EXPECT_TRUE(root()->bottomTabBar()->isEnabled());

    // The button just used opens its dictionary again; the other one opens the words.
    tapNode("charaDictionaryButton");
    ASSERT_EQ(dictionaries(scene).size(), 1u);
    tapNode("dictionaryCloseButton");
    tapNode("materialDictionaryButton");
    ASSERT_EQ(dictionaries(scene).size(), 1u);
    EXPECT_EQ(dictionaries(scene)[0]->drawType(), 2);
}

TEST_F(InfoSceneTest, TheSoundSwitchTurnsTheSoundOffAndOnAgain) {
    openInfoTab();
    EXPECT_EQ(pictureOf(find("soundButton")), "Images/info/info_button_sound_off.png");
    int clicks = buttonClicks();

    tapNode("soundButton");
    EXPECT_FALSE(VeskSoundManager::sharedManager()->isSoundOn());
    EXPECT_EQ(store().getInt(SAVED_KEY_SOUND_STATE, -1), 0);
    EXPECT_EQ(pictureOf(find("soundButton")), "Images/info/info_button_sound_on.png");
    EXPECT_EQ(buttonClicks(), clicks) << "no click once the sound is off";
    tapTab(1);
    EXPECT_EQ(buttonClicks(), clicks) << "the rest of the game is silent too";
    tapTab(5);

    tapNode("soundButton");
    EXPECT_TRUE(VeskSoundManager::sharedManager()->isSoundOn());
    EXPECT_EQ(store().getInt(SAVED_KEY_SOUND_STATE, -1), 1);
    EXPECT_EQ(pictureOf(find("soundButton")), "Images/info/info_button_sound_off.png");
    EXPECT_EQ(buttonClicks(), clicks + 1);
}

TEST_F(InfoSceneTest, TheSoundSwitchShowsASavedSilenceAfterARestart) {
    setInt(SAVED_KEY_SOUND_STATE, 0);
    openInfoTab();
    EXPECT_EQ(pictureOf(find("soundButton")), "Images/info/info_button_sound_on.png");
}

TEST_F(InfoSceneTest, TheCardSwitchTogglesTheSharedDialogSetting) {
    openInfoTab();
    EXPECT_EQ(pictureOf(find("boostButton")), "Images/info/info_button_boost_dialog_off.png");
    tapNode("boostButton");
    EXPECT_EQ(store().getInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, -1), 1);
    EXPECT_EQ(pictureOf(find("boostButton")), "Images/info/info_button_boost_dialog_on.png");
    tapNode("boostButton");
    EXPECT_EQ(store().getInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, -1), 0);
    EXPECT_EQ(pictureOf(find("boostButton")), "Images/info/info_button_boost_dialog_off.png");

    // Set elsewhere (the boost dialogs' check box), the switch shows it when the tab opens.
    setInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, 1);
    tapTab(1);
    tapTab(5);
    EXPECT_EQ(pictureOf(find("boostButton")), "Images/info/info_button_boost_dialog_on.png");
}

}  // namespace
