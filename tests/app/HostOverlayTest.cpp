/*
 * Runs a headless AppRuntime and checks what its desktop host draws over the game: web views,
 * alerts and ads, plus the timing of its replies to purchases. A test calls the Java bridge or the
 * ad network, steps frames, then searches the labels under the Director's overlay node. The
 * bridge, Director, ad network, touch dispatcher and log are reached through process-wide access
 * points, so the fixture builds a runtime on a new save for each test and drops it afterwards.
 * What a call changed is looked for only after at least one more frame.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/AppRuntime.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/JavaBridge.h"
#include "engine/scene/Label.h"

namespace {

constexpr const char* kActivity = "com/corvanta/Tenkoro/Tenkoro";

// The headless game with its desktop host and its stand-ins on; what the host shows is read from
// the overlay.
class HostOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto dir = std::filesystem::temp_directory_path() /
                   ("tenkoro_overlay_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The folder name depends only on the process id, so tests of one process share it.
        // Removing the old save keeps one test's progress out of the next; a missing file is no
        // error.
        std::filesystem::remove(dir / "save.sqlite");
        Options o;
        o.headless = true;
        o.size = {320, 568};
        o.savePath = (dir / "save.sqlite").string();
        o.time = 1700000000;
        o.standIns = true;
        runtime = std::make_unique<AppRuntime>(o);
        // A failed start returns from SetUp here, and gtest then skips the test body.
        ASSERT_TRUE(runtime->start());
        runtime->launch();
        // These frames let a test look at the overlay at once, as the banner test does.
        frames(2);
    }
    void TearDown() override { runtime.reset(); }

    // Time moves only by these steps of 1/60 second, so 60 frames make one game second however
    // long they really take.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            runtime->frame(1.0 / 60);
    }
    // Every text the overlay shows, in drawing order.
    std::vector<std::string> texts() {
        std::vector<std::string> out;
        // A std::function, because the lambda has to call itself. A label's own text is added
        // before those of its children.
        std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
            if (auto* label = dynamic_cast<engine::Label*>(&n))
                out.push_back(label->string());
            for (const auto& child : n.children())
                walk(*child);
        };
        walk(*engine::Director::shared().overlay());
        return out;
    }
    // Matches any part of a text, so a short piece of an address is enough to prove that none of
    // it is left.
    bool shows(const std::string& text) {
        for (const std::string& t : texts()) {
            if (t.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    std::unique_ptr<AppRuntime> runtime;
};

TEST_F(HostOverlayTest, WebViewsShowWhereAskedUntilHiddenOrRemoved) {
    engine::JavaBridge& bridge = engine::JavaBridge::shared();
    // The 3 after the address is the number by which the later calls name this view.
    bridge.callInstance(kActivity, "drawWebView", "(Ljava/lang/String;IIIII)I",
                        {std::string("http://example.test/ad"), 3, 10, 20, 100, 50});
    frames(1);
    ASSERT_TRUE(shows("http://example.test/ad"));
    // A second argument of 1 hides the view and 0 shows it again. The address comes back without
    // being sent anew, so hiding must keep the view.
    bridge.callInstance(kActivity, "hiddenWebView", "(II)V", {3, 1});
    frames(1);
    EXPECT_FALSE(shows("example.test"));
    bridge.callInstance(kActivity, "hiddenWebView", "(II)V", {3, 0});
    frames(1);
    EXPECT_TRUE(shows("example.test"));
    bridge.callInstance(kActivity, "removeWebView", "(I)V", {3});
    frames(1);
    EXPECT_FALSE(shows("example.test"));
}

// Without the stand-ins the desktop shows no web page, and no address: the game's own picture
// under the view stays in sight.
TEST_F(HostOverlayTest, WithoutStandInsAWebViewDrawsNothing) {
    runtime->host().setStandIns(false);
    engine::JavaBridge::shared().callInstance(
        kActivity, "drawWebView", "(Ljava/lang/String;IIIII)I",
        {std::string("http://example.test/ad"), 3, 10, 20, 100, 50});
    frames(1);
    // The host still keeps the view; only its drawing is left out.
    EXPECT_EQ(runtime->host().webViews().size(), 1u);
    EXPECT_FALSE(shows("example.test"));
    EXPECT_TRUE(engine::Director::shared().overlay()->children().empty());
}

// The session tab's advertisement page has a long address and a small box: the text stays inside.
TEST_F(HostOverlayTest, AWebViewsLongAddressStaysInsideItsBox) {
    const std::string url = "https://127.0.0.1:8765/ads/Tenkoro_seminar_advertisement_page.html";
    engine::JavaBridge::shared().callInstance(
        kActivity, "drawWebView", "(Ljava/lang/String;IIIII)I", {url, 3, 60, 10, 120, 60});
    frames(1);
    engine::Label* address = nullptr;
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        // Looks for the whole address: if it were cut to fit, nothing would match and the null
        // check below would fail.
        if (auto* label = dynamic_cast<engine::Label*>(&n);
            label && label->string().find(url) != std::string::npos)
            address = label;
        for (const auto& child : n.children())
            walk(*child);
    };
    walk(*engine::Director::shared().overlay());
    ASSERT_NE(address, nullptr);
    // Both boxes are in world coordinates, so their edges compare directly; the label's parent is
    // taken as the view's box.
    engine::Rect text = address->worldBoundingBox();
    engine::Rect box = address->parent()->worldBoundingBox();
    EXPECT_GE(text.origin.x, box.origin.x);
    EXPECT_LE(text.origin.x + text.size.width, box.origin.x + box.size.width);
    EXPECT_GE(text.origin.y, box.origin.y);
    EXPECT_LE(text.origin.y + text.size.height, box.origin.y + box.size.height);
}

TEST_F(HostOverlayTest, AnAlertShowsItsTextsAndATapClosesItWithoutReachingTheGame) {
    engine::JavaBridge::shared().callInstance(
        kActivity, "execOpenAppLinkAlet",
        "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
        {std::string("見る"), std::string("あとで"), std::string("新しいアプリ"), 7});
    frames(1);
    EXPECT_TRUE(shows("新しいアプリ"));
    EXPECT_TRUE(shows("見る"));
    // The middle of the 320 by 568 screen. Both calls carry touch id 0, so they make one tap.
    engine::TouchDispatcher::shared().touchBegan(0, {160, 284});
    engine::TouchDispatcher::shared().touchEnded(0, {160, 284});
    frames(1);
    EXPECT_FALSE(shows("新しいアプリ"));
}

TEST_F(HostOverlayTest, BannerStripAndAFullScreenAdThatClosesItself) {
    EXPECT_TRUE(shows("広告バナー"));
    engine::AdNetwork& ads = engine::AdNetwork::shared();
    ASSERT_FALSE(ads.spots().empty());
    std::string fullScreen;
    // The id is found by its kind instead of being written here; of several full-screen spots the
    // last is taken.
    for (const auto& spot : ads.spots()) {
        if (spot.kind == engine::AdNetwork::SpotKind::FullScreen)
            fullScreen = spot.spotId;
    }
    ASSERT_TRUE(ads.showFullScreen(fullScreen));
    frames(1);
    EXPECT_TRUE(shows("全画面広告"));
    // 122 frames are a little over two game seconds, by which time the ad must have closed without
    // a tap.
    frames(2 * 60 + 2);
    EXPECT_FALSE(ads.fullScreenOpen()) << ads.fullScreenLeft();
    EXPECT_FALSE(shows("全画面広告"));
}

}  // namespace

namespace {

TEST_F(HostOverlayTest, HostRepliesArriveAMomentLaterOnTheGameClock) {
    // Drops the lines logged during the start, so that only later ones are searched.
    engine::Log::takeRecent();
    ASSERT_TRUE(runtime->host().configure("purchase", "cancel"));
    engine::JavaBridge::shared().callInstance(
        kActivity, "execInAppPurchase", "(Ljava/lang/String;)V", {std::string("magic_card_10")});
    // Each call takes the recent lines out of the log, so a reply is found by one call at most.
    auto replied = [] {
        for (const std::string& line : engine::Log::takeRecent()) {
            if (line.find("call-back InAppPurchase_CancelPurchase") != std::string::npos)
                return true;
        }
        return false;
    };
    // Ten frames, about 0.17 seconds, are too early for the reply; after 30 more, about 0.67
    // seconds in all, it must be there.
    frames(10);
    EXPECT_FALSE(replied());
    frames(30);
    EXPECT_TRUE(replied());
}

}  // namespace
