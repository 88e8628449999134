#include <string>

#include "src/core/SavedKeys.h"
#include "src/root/AwayNews.h"
#include "src/shell/TextTutorialView.h"
#include "src/shell/WelcomeBackView.h"
#include "src/ui/ModalView.h"
#include "tests/shell/ShellFixture.h"

namespace {

class WelcomeBackTest : public ShellFixture {
public:
    // A returning player who was last seen an hour ago, with a selection that ended meanwhile.
    void awayAnHour() {
        returningPlayer();
        store().setString(SAVED_KEY_LAST_SEEN_TIME, std::to_string(kStart - 3600));
        store().setString(SAVED_KEY_ACTIVE_SELECTION_LIST,
                          "1_" + std::to_string(kStart - 60) + "_0@");
        // The student stepping in would bring the first-student tutorial otherwise.
        store().setInt("SAVED_KEY_TUTORIAL16", 1);
    }
    static WelcomeBackView* panel() {
        return dynamic_cast<WelcomeBackView*>(findNamed("welcomeBackView"));
    }
    static uint32_t lastSeen() {
        return VeskUtil::parseUnsigned(store().getString(SAVED_KEY_LAST_SEEN_TIME, "0"));
    }
    AppDelegate app;
};

TEST_F(WelcomeBackTest, AStartAfterAnHourAwayGreetsAndOneTapClosesTakingNothingBehind) {
    awayAnHour();
    launch();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(lastSeen(), kStart);
    frames(30);
    // The tap lands on the recipe tab; only the panel takes it.
    tapTab(2);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(root()->currentSceneNumber(), 0);
    tapTab(2);
    EXPECT_EQ(root()->currentSceneNumber(), 1);
}

TEST_F(WelcomeBackTest, NoGreetingDuringTheFirstRunOnAFirstStartOrAfterAShortAbsence) {
    awayAnHour();
    store().setInt("SAVED_KEY_TUTORIAL0", 0);
    launch();
    EXPECT_EQ(panel(), nullptr);
    // Never seen before: nothing to measure the absence from.
    engine::Runtime::reset();
    store().setInt("SAVED_KEY_TUTORIAL0", 1);
    store().setString(SAVED_KEY_LAST_SEEN_TIME, "");
    launch();
    EXPECT_EQ(panel(), nullptr);
    // The absence is counted from going to the background, not from the last save in play.
    seconds(20);
    app.applicationDidEnterBackground();
    engine::Clock::advance(AwayNews::kMinAwaySeconds - 1);
    app.applicationWillEnterForeground();
    EXPECT_EQ(panel(), nullptr);
}

TEST_F(WelcomeBackTest, TenMinutesInTheBackgroundGreetOnComingBack) {
    returningPlayer();
    launch();
    seconds(20);
    app.applicationDidEnterBackground();
    engine::Clock::advance(AwayNews::kMinAwaySeconds);
    app.applicationWillEnterForeground();
    // The session room has filled its three slots meanwhile.
    EXPECT_NE(panel(), nullptr);
}

TEST_F(WelcomeBackTest, TheTimeSeenIsSavedWhilePlayingSoAClosedGameIsMeasuredToo) {
    returningPlayer();
    launch();
    seconds(31);
    EXPECT_EQ(lastSeen(), kStart + 30);
}

TEST_F(WelcomeBackTest, ATutorialThatOpensGoesInFrontAndThePanelGivesWay) {
    awayAnHour();
    launch();
    ASSERT_NE(panel(), nullptr);
    root()->onTutorialEvent(3);
    EXPECT_EQ(panel(), nullptr);
    EXPECT_EQ(childrenOf<TextTutorialView>(root()).size(), 1u);
    EXPECT_EQ(childrenOf<ModalView>(root()).size(), 1u);
}

}  // namespace
