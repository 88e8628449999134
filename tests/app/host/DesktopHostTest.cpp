/*
 * Drives a DesktopHost through the shared JavaBridge, naming a class, a method and a signature for
 * each call. Answers travel the other way: the host counts time in update, and its event reaches
 * the registered callback once the main queue is drained. Other results show up in the settings
 * store or in the host's lists of web views and alerts. Bridge, log and queue are shared by the
 * whole process, so the fixture installs its host before a test and takes it out afterwards.
 */
#include "app/host/DesktopHost.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/SettingsStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using engine::Value;

// Keeps each event as name, data and value joined by single spaces, so empty data shows as two
// spaces in a row.
struct Events : engine::HostCallback {
    void onHostEvent(const std::string& event, const std::string& data, int value) override {
        got.push_back(event + " " + data + " " + std::to_string(value));
    }
    std::vector<std::string> got;
};

class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setQuiet(true);
        // The host goes in first, because the setCallBackObj call below has to land on it. That
        // call hands over the number under which the bridge knows the receiver.
        bridge.setHost(host);
        handle = bridge.registerCallback(&events);
        ASSERT_TRUE(
            bridge.callInstance(DesktopHost::kActivity, "setCallBackObj", "(J)V", {Value(handle)}));
        // Empties the log of the lines written during setup, so a test can take the first entry as
        // the one its own call wrote.
        engine::Log::takeRecent();
    }
    void TearDown() override {
        // Unregistering before the drain leaves replies still queued without a receiver, so the
        // drain empties the shared queue and adds nothing to events.
        bridge.unregisterCallback(handle);
        bridge.setHost(nullptr);
        engine::MainQueue::shared().drain();
    }
    // Runs frames of the given length: the host's update, then the main queue as a frame does.
    void frames(int count, double seconds = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            // The update comes first, so a reply that falls due in this frame is also delivered in
            // it.
            host->update(seconds);
            engine::MainQueue::shared().drain();
        }
    }
    void call(const char* method, const char* signature, engine::Array args) {
        ASSERT_TRUE(bridge.callInstance(DesktopHost::kActivity, method, signature, args)) << method;
    }

    std::shared_ptr<DesktopHost> host = std::make_shared<DesktopHost>();
    engine::JavaBridge& bridge = engine::JavaBridge::shared();
    Events events;
    int handle = 0;
};

TEST_F(DesktopHostTest, ProductInfoArrivesAMomentLaterForTheIdsAsked) {
    call("getPurchaseItemInfoListAsync", "(Ljava/lang/String;)V",
         {Value("magic_card_50@unknown@magic_card_10")});
    EXPECT_EQ(engine::Log::takeRecent().front(),
              "host: getPurchaseItemInfoListAsync magic_card_50@unknown@magic_card_10");
    // 29 frames are about 0.48 seconds and 31 about 0.52, so the reply has to fall between them.
    // The unknown id is dropped from it; the known ones come as id, name and price joined by #,
    // with @ between products.
    frames(29);
    EXPECT_TRUE(events.got.empty()) << "answered at once";
    frames(2);
    ASSERT_EQ(events.got.size(), 1u);
    EXPECT_EQ(events.got[0],
              "InAppPurchase_GetInfoSuccess magic_card_50#魔法の名刺 50枚#¥600@magic_card_10#"
              "魔法の名刺 10枚#¥120 0");
}

TEST_F(DesktopHostTest, PurchaseAnswersAsConfigured) {
    const std::pair<const char*, const char*> outcomes[] = {
        {"success", "InAppPurchase_PurchaseSuccess"},
        {"fail", "InAppPurchase_FailedPurchase"},
        {"timeout", "InAppPurchase_PurchaseTimeOut"},
        {"cancel", "InAppPurchase_CancelPurchase"},
    };
    for (const auto& [outcome, event] : outcomes) {
        ASSERT_TRUE(host->configure("purchase", outcome));
        events.got.clear();
        call("execInAppPurchase", "(Ljava/lang/String;)V", {Value("magic_card_30")});
        // One long frame of kReplySeconds is enough to bring the answer. The list was cleared
        // before the call, so it must hold exactly this one event.
        frames(1, DesktopHost::kReplySeconds);
        EXPECT_EQ(events.got, (std::vector<std::string>{std::string(event) + " magic_card_30 0"}));
    }
    EXPECT_FALSE(host->configure("purchase", "maybe"));
    EXPECT_FALSE(host->configure("weather", "success"));
}

TEST_F(DesktopHostTest, CompletedShareWritesTheBoostFlag) {
    TempFolder folder;
    engine::SettingsStore& store = engine::SettingsStore::shared();
    ASSERT_TRUE(store.open(folder.file("settings.sqlite")));
    call("execOpenSpecialTweet", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {Value("内定！"), Value("Images/cap_jpg/cap_a.jpg"), Value("https://s.l/x"), Value(4)});
    // The default of -1 tells a key not yet written from a stored 0.
    EXPECT_EQ(store.getInt("SAVED_KEY_IS_BOOST_DONE", -1), -1);
    frames(1, DesktopHost::kReplySeconds);
    EXPECT_EQ(store.getInt("SAVED_KEY_IS_BOOST_DONE", -1), 1);

    // Back to 0, so a cancelled share that still set the flag would be seen.
    store.setInt("SAVED_KEY_IS_BOOST_DONE", 0);
    ASSERT_TRUE(host->configure("share", "cancel"));
    call("execOpenSpecialTweet", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {Value("m"), Value("p"), Value("l"), Value(4)});
    frames(1, DesktopHost::kReplySeconds);
    EXPECT_EQ(store.getInt("SAVED_KEY_IS_BOOST_DONE", -1), 0);
    // The store is shared and would otherwise stay open on a file in this test's folder.
    store.close();
}

TEST_F(DesktopHostTest, WebViewsAndAlertsAreKeptAsOverlays) {
    call("drawWebView", "(Ljava/lang/String;IIIII)I",
         {Value("http://h/ad.html"), Value(3), Value(10), Value(20), Value(90), Value(56)});
    // Slot 3 again with a new page: the old page is replaced and the slot keeps its place at the
    // front of the list, so two views remain after three calls.
    call("drawWebView", "(Ljava/lang/String;IIIII)I",
         {Value("http://h/other.html"), Value(3), Value(1), Value(2), Value(3), Value(4)});
    call("drawWebView", "(Ljava/lang/String;IIIII)I",
         {Value("http://h/b.html"), Value(5), Value(0), Value(0), Value(10), Value(10)});
    call("hiddenWebView", "(II)V", {Value(3), Value(1)});
    ASSERT_EQ(host->webViews().size(), 2u);
    EXPECT_EQ(host->webViews()[0].url, "http://h/other.html") << "a slot holds one page";
    EXPECT_TRUE(host->webViews()[0].hidden);
    EXPECT_EQ(host->webViews()[1].url, "http://h/b.html");
    EXPECT_FALSE(host->webViews()[1].hidden);
    call("removeWebView", "(I)V", {Value(5)});
    EXPECT_EQ(host->webViews().size(), 1u);

    call("execOpenAppLinkAlet", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {Value("新作"), Value("遊んでね"), Value("1行目\n2行目"), Value(9)});
    ASSERT_EQ(host->alerts().size(), 1u);
    EXPECT_EQ(host->alerts()[0].message, "1行目\n2行目");
    host->dismissAlert();
    EXPECT_TRUE(host->alerts().empty());

    EXPECT_TRUE(bridge.callStatic(DesktopHost::kActivity, "execOpenURL", "(Ljava/lang/String;)V",
                                  {Value("https://store/x")}));
}

// A call is found only if class, name, signature and kind all fit. Each line gets one of them
// wrong: the name, J in place of I, static for an instance method, instance for a static one, and
// last the class.
TEST_F(DesktopHostTest, CallsItDoesNotHaveAreReported) {
    EXPECT_FALSE(bridge.callInstance(DesktopHost::kActivity, "noSuchMethod", "()V", {}));
    EXPECT_FALSE(bridge.callInstance(DesktopHost::kActivity, "removeWebView", "(J)V", {Value(1)}));
    EXPECT_FALSE(bridge.callStatic(DesktopHost::kActivity, "removeWebView", "(I)V", {Value(1)}));
    EXPECT_FALSE(bridge.callInstance(DesktopHost::kActivity, "execOpenURL", "(Ljava/lang/String;)V",
                                     {Value("u")}));
    EXPECT_FALSE(bridge.callInstance("com/other/App", "removeWebView", "(I)V", {Value(1)}));
}

TEST_F(DesktopHostTest, NativeCommandReachesTheRegisteredReceiverOnly) {
    host->sendToGame("AdMovie_AdWatched", "", 1);
    // The event waits on the main queue, so nothing has arrived before the drain.
    EXPECT_TRUE(events.got.empty());
    engine::MainQueue::shared().drain();
    EXPECT_EQ(events.got, (std::vector<std::string>{"AdMovie_AdWatched  1"}));
    // A number nobody registered reaches nobody.
    engine::JavaBridge::shared().deliver(handle + 1000, "InAppPurchase_RecoverPurchase", "x", 0);
    engine::MainQueue::shared().drain();
    EXPECT_EQ(events.got.size(), 1u);
}

}  // namespace
