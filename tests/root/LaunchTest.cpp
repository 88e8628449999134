/*
 * Launches the game from a prepared store and engine and checks what the launch leaves behind:
 * saved defaults, registered ad spots, frame rate, content scale and game data. What a test wants
 * the launch to find, such as saved values or a window size, is set before launch(), and the
 * results are read from the store, the log and the engine's shared objects afterwards.
 */
#include "engine/platform/AdNetwork.h"
#include "src/core/SavedKeys.h"
#include "tests/shell/ShellFixture.h"

namespace {

using LaunchTest = ShellFixture;

std::string text(const std::string& key) {
    return ShellFixture::store().getString(key, "<absent>");
}

// No test expects -100, so a key that was never written fails even where 0 is expected.
int number(const std::string& key) {
    return ShellFixture::store().getInt(key, -100);
}

TEST_F(LaunchTest, FirstLaunchWritesTheDefaultsAndRunsTheRootScene) {
    launch();
    EXPECT_EQ(number(SAVED_KEY_CURRENT_MONEY), 100);
    EXPECT_EQ(number(SAVED_KEY_BOOST_ITEM), 3);
    EXPECT_EQ(number(SAVED_KEY_TOTAL_HIRE_COUNT), 0);
    EXPECT_EQ(number(SAVED_KEY_REVIEW_FLAG), 0);
    EXPECT_EQ(number(SAVED_KEY_MY_AD_SKIP_COUNT), 0);
    EXPECT_EQ(text(SAVED_KEY_GAME_START_TIME), std::to_string(kStart));
    EXPECT_EQ(text(SAVED_KEY_BOOST_TIME), "0");
    EXPECT_EQ(text(SAVED_KEY_LAST_AD_MOVIE_DATE), "0");
    EXPECT_EQ(number("SAVED_KEY_ARCHIVE1"), 1);
    EXPECT_EQ(number("SAVED_KEY_ARCHIVE2"), 1);
    EXPECT_EQ(number("SAVED_KEY_COMPANY_STATES7"), 1);
    EXPECT_NE(root(), nullptr);
    EXPECT_FLOAT_EQ(engine::Director::shared().contentScaleFactor(), 1);
    EXPECT_FALSE(engine::AdNetwork::shared().testMode());
    EXPECT_TRUE(logged("ads: register banner 10001 20001 30001"));
    EXPECT_TRUE(logged("30002"));
    EXPECT_TRUE(logged("30003"));
    const auto& sound = engine::AudioEngine::shared().requests();
    EXPECT_TRUE(std::any_of(sound.begin(), sound.end(), [](const std::string& request) {
        // Searching backwards from position 0 can only match at the start, so this asks whether
        // the request begins with the prefix.
        return request.rfind("preload Sounds/", 0) == 0;
    }));
}

TEST_F(LaunchTest, LaterLaunchKeepsWhatIsSavedAndReplacesOnlyWhatIsAbsent) {
    // The values sit on the border between saved and absent. A 0 is kept for the money and the
    // company state, but ARCHIVE1 at 0 becomes 1. A boost count of -4 is replaced by 3, and an
    // empty boost time by "0".
    store().setInt(SAVED_KEY_CURRENT_MONEY, 0);
    store().setInt(SAVED_KEY_BOOST_ITEM, -4);
    store().setInt("SAVED_KEY_COMPANY_STATES7", 0);
    store().setInt("SAVED_KEY_ARCHIVE1", 0);
    store().setInt("SAVED_KEY_ARCHIVE2", 2);
    store().setString(SAVED_KEY_GAME_START_TIME, "1600000000");
    store().setString(SAVED_KEY_BOOST_TIME, "");
    store().setString(SAVED_KEY_LAST_AD_MOVIE_DATE, "20240101");
    launch();
    EXPECT_EQ(number(SAVED_KEY_CURRENT_MONEY), 0);
    EXPECT_EQ(number(SAVED_KEY_BOOST_ITEM), 3);
    EXPECT_EQ(number("SAVED_KEY_COMPANY_STATES7"), 0);
    EXPECT_EQ(number("SAVED_KEY_ARCHIVE1"), 1);
    EXPECT_EQ(number("SAVED_KEY_ARCHIVE2"), 2);
    EXPECT_EQ(text(SAVED_KEY_GAME_START_TIME), "1600000000");
    EXPECT_EQ(text(SAVED_KEY_BOOST_TIME), "0");
    EXPECT_EQ(text(SAVED_KEY_LAST_AD_MOVIE_DATE), "20240101");
}

TEST_F(LaunchTest, RegistersTheBannerThenBothFullScreenSpotsAtSixtyFrames) {
    // An interval of one second beforehand shows that the launch itself sets 1/60.
    engine::Director::shared().setFrameInterval(1);
    launch();
    EXPECT_DOUBLE_EQ(engine::Director::shared().frameInterval(), 1.0 / 60);
    // The module is shared by the whole run: this launch's three are the last registered.
    const auto& spots = engine::AdNetwork::shared().spots();
    // Without three spots, end() - 3 below would point before the start of the list.
    ASSERT_GE(spots.size(), 3u);
    std::vector<std::string> order;
    // The parentheses matter: braces would make a vector holding the two iterators instead of
    // copying the three spots between them.
    for (const auto& spot : std::vector(spots.end() - 3, spots.end())) {
        bool banner = spot.kind == engine::AdNetwork::SpotKind::Banner;
        order.push_back((banner ? "banner " : "full ") + spot.publisherId + " " + spot.mediaId +
                        " " + spot.spotId);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"banner 10001 20001 30001", "full 10001 20001 30002",
                                               "full 10001 20001 30003"}));
}

// The game data is made after the launch defaults, so a share the host completed while the game
// was away is rewarded on top of the starting cards.
TEST_F(LaunchTest, GameDataStartsOnTheDefaultsJustWritten) {
    store().setInt(SAVED_KEY_IS_BOOST_DONE, 1);
    launch();
    // The default 3 plus one card as the reward make 4, and the boost time moves from its default
    // "0" to the moment of the launch.
    EXPECT_EQ(number(SAVED_KEY_BOOST_ITEM), 4);
    EXPECT_EQ(text(SAVED_KEY_BOOST_TIME), std::to_string(kStart));
    EXPECT_EQ(VeskGlobalData::sharedManager()->shareBoostStart, kStart);
}

TEST_F(LaunchTest, ContentScaleFollowsTheWindowWidth) {
    // A window 320 wide gives a scale of 2, where the fixture's own window gives 1 in the first
    // test.
    engine::Director::shared().setWinSize({320, 568});
    launch();
    EXPECT_FLOAT_EQ(engine::Director::shared().contentScaleFactor(), 2);
}

TEST_F(LaunchTest, RelaunchAfterTheDriversRestartBuildsAFreshShell) {
    launch();
    engine::Runtime::reset();
    launch();
    ASSERT_NE(root(), nullptr);
    // The game data must point at the new root layer, not at the one from before the reset.
    EXPECT_EQ(VeskGlobalData::sharedManager()->rootLayer, root());
    // The host's call-backs reach the new shell.
    clearLog();
    // Comparing with the count before the call keeps the check independent of what the launches
    // left; magic_card_10 must add exactly 10.
    int before = VeskGlobalData::getCurrentPurchaseItemValue();
    host->sendToGame("InAppPurchase_RecoverPurchase", "magic_card_10", 0);
    frames(2);
    EXPECT_EQ(VeskGlobalData::getCurrentPurchaseItemValue(), before + 10);
    EXPECT_FALSE(logged("unknown receiver"));
}

}  // namespace
