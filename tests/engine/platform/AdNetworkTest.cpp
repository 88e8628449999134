#include "engine/platform/AdNetwork.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"

namespace {

using Lines = std::vector<std::string>;

class AdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setQuiet(true);
        ads.setTestMode(false);
        ads.setStandIns(true);
        ads.registerBanner("1", "2", "31");
        ads.registerFullScreen("1", "2", "32");
        ads.registerFullScreen("1", "2", "33");
        engine::Log::takeRecent();
    }
    engine::AdNetwork ads;
};

TEST_F(AdNetworkTest, BannerShowsOnlyForItsRegisteredSpot) {
    EXPECT_FALSE(ads.showBanner("32", 1, 1, 0, true)) << "a full-screen spot is no banner";
    EXPECT_FALSE(ads.banner().shown);
    // The log line repeats the arguments in call order: type 1, alignment 1 and 0, and the flag
    // true as 1.
    EXPECT_TRUE(ads.showBanner("31", 1, 1, 0, true));
    EXPECT_TRUE(ads.banner().shown);
    EXPECT_EQ(ads.banner().xAlign, 1);
    EXPECT_EQ(engine::Log::takeRecent(), (Lines{"ads: no banner spot 32 registered",
                                                "ads: show banner 31 type 1 align 1 0 flag 1"}));
}

TEST_F(AdNetworkTest, FullScreenClosesItselfAfterTwoSeconds) {
    ASSERT_TRUE(ads.showFullScreen("33"));
    // 119 steps of 1/60 s come to about 1.983 s, just short of the two seconds. The 120th step
    // reaches them, and its extra 1e-9 makes up for rounding in the sum.
    for (int frame = 0; frame < 119; ++frame)
        ads.update(1.0 / 60);
    EXPECT_TRUE(ads.fullScreenOpen());
    EXPECT_EQ(ads.fullScreenSpot(), "33");
    ads.update(1.0 / 60 + 1e-9);
    EXPECT_FALSE(ads.fullScreenOpen());
    EXPECT_EQ(engine::Log::takeRecent(),
              (Lines{"ads: show full-screen 33", "ads: close full-screen 33"}));
    EXPECT_FALSE(ads.showFullScreen("99"));
    EXPECT_FALSE(ads.fullScreenOpen());
}

}  // namespace

namespace {

// Without stand-ins there is no network: a registered spot is reported as not shown at once, and
// turning them off takes down what they showed.
TEST_F(AdNetworkTest, WithoutStandInsNothingShows) {
    ASSERT_TRUE(ads.showBanner("31", 1, 1, 0, true));
    ASSERT_TRUE(ads.showFullScreen("32"));
    ads.setStandIns(false);
    EXPECT_FALSE(ads.banner().shown);
    EXPECT_FALSE(ads.fullScreenOpen());
    // Throws away the lines from showing and taking down, so the comparison below sees only the
    // two refusals.
    engine::Log::takeRecent();
    EXPECT_FALSE(ads.showBanner("31", 1, 1, 0, true));
    EXPECT_FALSE(ads.showFullScreen("33"));
    EXPECT_FALSE(ads.banner().shown);
    EXPECT_FALSE(ads.fullScreenOpen());
    EXPECT_EQ(engine::Log::takeRecent(),
              (Lines{"ads: banner 31 not shown: no advertising network",
                     "ads: full-screen 33 not shown: no advertising network"}));
}

TEST_F(AdNetworkTest, RegisteringASpotAgainReplacesIt) {
    ads.registerBanner("1", "2", "31");
    ads.registerFullScreen("1", "2", "32");
    // Still the three spots of SetUp; registering 31 and 32 again in their own kind adds none.
    EXPECT_EQ(ads.spots().size(), 3u);
    // A banner and a full-screen spot may share an id: each kind keeps its own.
    ads.registerBanner("1", "2", "32");
    EXPECT_EQ(ads.spots().size(), 4u);
    EXPECT_TRUE(ads.showBanner("32", 1, 1, 0, true));
    EXPECT_TRUE(ads.showFullScreen("32"));
}

}  // namespace
