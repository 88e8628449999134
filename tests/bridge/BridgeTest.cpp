/*
 * Runs a table of wrapper calls against two hosts, one that has the methods and one that lacks
 * them. The outcome is read from the log: a working call leaves the host's line, a refused one
 * leaves the wrapper's own failure line. The last test goes the opposite way and follows an event
 * from the bridge through the main queue to a receiver, until that receiver's NativeCallBacker is
 * gone.
 */
#include <functional>

#include "engine/base/MainQueue.h"
#include "src/bridge/InAppPurchase.h"
#include "src/bridge/NativeCallBacker.h"
#include "src/bridge/VeskAppLinkAlet.h"
#include "src/bridge/VeskTweet.h"
#include "src/bridge/VeskWebView.h"
#include "tests/shell/ShellFixture.h"

namespace {

using BridgeTest = ShellFixture;

class RecordingNativeSink : public VeskNativeCallBack {
public:
    void eventFromNative(const std::string& event, const std::string& data, int value) override {
        events.push_back(event + " " + data + " " + std::to_string(value));
    }
    std::vector<std::string> events;
};

// make performs the call. hostLine must be the first log line when the host has the method, and
// failLine is expected only when it has not.
struct Call {
    std::function<void()> make;
    const char* hostLine;
    const char* failLine;
};

std::vector<Call> everyCall() {
    // Being static, the view can be used by the lambdas without a capture and outlives this
    // function. The order of the entries matters: drawWebView gives the view slot 3, which
    // setHidden and removeWebView then send.
    static VeskWebView view;
    return {
        {[] { view.drawWebView("http://a.test/x", 3, 1, 2, 30, 40); },
         "host: drawWebView http://a.test/x 3 1 2 30 40", "drawWebView_fail"},
        {[] { view.setHidden(true); }, "host: hiddenWebView 3 1", "hiddenWebView_fail"},
        {[] { view.removeWebView(); }, "host: removeWebView 3", "failed to call removeWebView"},
        {[] { VeskWebView::execOpenURL("https://store.test/app"); },
         "host: execOpenURL https://store.test/app", "execOpenURL_fail"},
        {[] { VeskTweet::execSpecialTweet("採用しました", "/tmp/shot.png", "https://l.test", 7); },
         "host: execOpenSpecialTweet 採用しました /tmp/shot.png https://l.test 7",
         "execOpenSpecialTweet_fail"},
        {[] { InAppPurchase::execInAppPurchase("magic_card_10"); },
         "host: execInAppPurchase magic_card_10", "execInAppPurchase_fail"},
        {[] { InAppPurchase::getPurchaseItemInfoListAsync("magic_card_10@magic_card_30"); },
         "host: getPurchaseItemInfoListAsync magic_card_10@magic_card_30",
         "getPurchaseItemInfoList_fail"},
        {[] { VeskAppLinkAlet().execOpenAppLinkAlet(5, "新作", "今すぐ", "一行目\n二行目"); },
         // The log keeps the call on one line; the host gets the real line break.
         "host: execOpenAppLinkAlet 新作 今すぐ 一行目\\n二行目 5", "execOpenNewAppAlert_fail"},
    };
}

TEST_F(BridgeTest, EveryCallReachesTheActivityWithItsSignature) {
    for (const Call& call : everyCall()) {
        // Cleared before each call, since front() must be the line of this call. The lines of the
        // last one stay for the check after the loop.
        clearLog();
        call.make();
        ASSERT_FALSE(log().empty()) << call.hostLine;
        EXPECT_EQ(log().front(), call.hostLine);
        EXPECT_FALSE(logged(call.failLine)) << call.hostLine;
    }
    ASSERT_EQ(host->alerts().size(), 1u);
    EXPECT_EQ(host->alerts()[0].alertId, 5);
    EXPECT_EQ(host->alerts()[0].message, "一行目\n二行目");
    EXPECT_TRUE(logged("execOpenAppLinkAlet"));
}

TEST_F(BridgeTest, MissingMethodsLogTheirLineAndAreSkipped) {
    engine::JavaBridge::shared().setHost(std::make_shared<EmptyHost>());
    for (const Call& call : everyCall()) {
        clearLog();
        call.make();
        EXPECT_TRUE(logged(call.failLine)) << call.hostLine;
    }
    // setCallBackObj stands apart from the table because it needs a receiver to hand over.
    RecordingNativeSink sink;
    NativeCallBacker callBacker;
    clearLog();
    callBacker.setCallBackObj(&sink);
    EXPECT_TRUE(logged("setCallBackObj_fail"));
}

TEST_F(BridgeTest, HostCallBacksReachTheReceiverOnTheMainThreadUntilItGoes) {
    RecordingNativeSink sink;
    int64_t handle = 0;
    {
        NativeCallBacker callBacker;
        callBacker.setCallBackObj(&sink);
        // Read inside the block but kept outside it, so the same number can be tried again once
        // the NativeCallBacker is gone.
        handle = host->callbackHandle();
        ASSERT_NE(handle, 0);
        engine::JavaBridge::shared().deliver(handle, "AdMovie_AdWatched", "spot", 1);
        EXPECT_TRUE(sink.events.empty());
        engine::MainQueue::shared().drain();
        EXPECT_EQ(sink.events, std::vector<std::string>{"AdMovie_AdWatched spot 1"});
    }
    engine::JavaBridge::shared().deliver(handle, "AdMovie_AdWatched", "spot", 2);
    engine::MainQueue::shared().drain();
    // Still one event: the delivery with value 2 found no receiver, although the sink itself is
    // alive.
    EXPECT_EQ(sink.events.size(), 1u);
}

}  // namespace
