/*
 * Feeds the shell the events and web answers a host would send, and checks what reaches the save,
 * the dialogs, the registered receivers and the host. One fixture launches a returning player up
 * front and clears the log; the other leaves launching to the test, for cases where launch itself
 * reads the configuration or asks the host. Event names have the form kind_name: the kind picks
 * the receiver and the name is passed on to it. The network tests use real loopback sockets, with
 * a small server on its own thread, so they wait in real time as well as in frames.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "engine/scene/Label.h"
#include "src/core/SavedKeys.h"
#include "src/shell/DialogTutorialView.h"
#include "tests/shell/ShellFixture.h"

namespace {

class NativeEventTest : public ShellFixture {
protected:
    // The log is cleared after launching, so log checks see only what the test itself sets off.
    void SetUp() override {
        ShellFixture::SetUp();
        returningPlayer();
        launch();
        clearLog();
    }

    static std::vector<DialogTutorialView*> dialogs() {
        return childrenOf<DialogTutorialView>(root());
    }

    RecordingSink receiver;
};

// Launches in the test itself, after the test has set what launching reads.
class OwnLaunchTest : public ShellFixture {
protected:
    // Runs frames until the HTTP client has handed every answer over (at most a few seconds).
    void settleHttp() {
        // The answers come over real sockets, so real time has to pass between frames: 500 rounds
        // of 10 ms give at least 5 seconds before giving up. The frame after the loop lets the
        // last answer take effect.
        for (int i = 0; i < 500 && engine::HttpClient::shared().pending() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            frames(1);
        }
        frames(1);
    }
};

TEST_F(NativeEventTest, RestoredThirtyCardPurchaseAddsTheCardsAndShowsMessage54) {
    // The count is read first because the restore adds to it: the saved value must be the old one
    // plus 30, not 30 itself.
    int before = VeskGlobalData::getCurrentPurchaseItemValue();
    root()->setPurchaseEventCallBackForChild(&receiver);
    root()->eventFromNative("InAppPurchase_RecoverPurchase", "magic_card_30", 0);
    EXPECT_EQ(store().getInt(SAVED_KEY_BOOST_ITEM, -1), before + 30);
    // The cards are saved within the call, but the dialog comes with a later frame. Checking
    // before and after frames(2) pins down that order.
    EXPECT_TRUE(dialogs().empty());
    frames(2);
    ASSERT_EQ(dialogs().size(), 1u);
    EXPECT_EQ(dialogs()[0]->messageId(), 54);
    std::string shownText;
    for (engine::Label* label : childrenOf<engine::Label>(dialogs()[0]))
        shownText += label->string() + "\n";
    EXPECT_NE(shownText.find("魔法の名刺30枚を"), std::string::npos) << shownText;
    // Restores are the shell's own business.
    EXPECT_TRUE(receiver.events.empty());
}

TEST_F(NativeEventTest, RestoreOfAnUnknownProductOrAMalformedEventChangesNothing) {
    // Comparing the whole store catches a stray write to any key, not just to the card count. The
    // four events cover an unknown product, an empty product, a kind without a name and a name
    // without a kind.
    auto saved = store().dump();
    root()->eventFromNative("InAppPurchase_RecoverPurchase", "magic_card_999", 0);
    root()->eventFromNative("InAppPurchase_RecoverPurchase", "", 0);
    root()->eventFromNative("InAppPurchase", "magic_card_30", 0);
    root()->eventFromNative("_RecoverPurchase", "magic_card_30", 0);
    frames(2);
    EXPECT_EQ(store().dump(), saved);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(NativeEventTest, PurchaseAndAdEventsReachTheirReceiverByName) {
    // These two are sent before a receiver is registered. They must be dropped rather than kept
    // for later, or they would turn up at the front of the lists compared below.
    root()->eventFromNative("InAppPurchase_PurchaseSuccess", "magic_card_10", 0);
    root()->eventFromNative("AdMovie_AdWatched", "spot", 1);
    RecordingSink ads;
    root()->setPurchaseEventCallBackForChild(&receiver);
    root()->setAdMovieEventCallBackForChild(&ads);
    const std::vector<std::string> names = {"PurchaseSuccess",  "FailedPurchase", "PurchaseTimeOut",
                                            "CancelPurchase",   "GetInfoSuccess", "GetInfoTimeOut",
                                            "GetInfoIsInvalid", "FailedGetInfo"};
    for (const std::string& name : names)
        root()->eventFromNative("InAppPurchase_" + name, "magic_card_10", 2);
    root()->eventFromNative("AdMovie_AdSkipped", "spot", 3);
    // Ignored: no "_", and kinds the shell does not know.
    root()->eventFromNative("InAppPurchasePurchaseSuccess", "x", 0);
    root()->eventFromNative("Weather_Sunny", "x", 0);
    root()->eventFromNative("", "", 0);

    EXPECT_EQ(receiver.names(), names);
    // The receiver gets the name without its kind, and the two remaining arguments packed into one
    // array in their original order.
    EXPECT_EQ(receiver.events[0].second, (engine::Value(engine::Array{"magic_card_10", 2})));
    EXPECT_EQ(ads.names(), std::vector<std::string>{"AdSkipped"});
    EXPECT_EQ(ads.events[0].second, (engine::Value(engine::Array{"spot", 3})));

    // Passing null unregisters the receiver, so one more purchase event must leave its count where
    // it was.
    root()->setPurchaseEventCallBackForChild(nullptr);
    root()->eventFromNative("InAppPurchase_PurchaseSuccess", "magic_card_10", 0);
    EXPECT_EQ(receiver.events.size(), names.size());
}

TEST_F(OwnLaunchTest, ProductInformationIsAskedOnceUntilTheHostAnswers) {
    returningPlayer();
    launch();
    // Launching asks by itself, with the product ids joined by "@" into a single argument.
    EXPECT_EQ(hostCalls("getPurchaseItemInfoListAsync"),
              std::vector<std::string>{
                  "host: getPurchaseItemInfoListAsync magic_card_10@magic_card_30@magic_card_50"});
    EXPECT_TRUE(logged("update PurchaseItemInfo..."));
    EXPECT_TRUE(root()->isPurchaseInfoPending());
    clearLog();
    // While an answer is outstanding, both ways of asking, the view event and the direct call,
    // must leave the host alone.
    root()->eventFromView("updatePurchaseItemInfo", {});
    root()->updatePurchaseItemInfo();
    EXPECT_TRUE(hostCalls("getPurchaseItemInfoListAsync").empty());

    // The desktop host answers half a second later.
    seconds(0.6);
    EXPECT_FALSE(root()->isPurchaseInfoPending());
    const engine::Dict& info = VeskGlobalData::sharedManager()->purchaseItemInfo;
    EXPECT_EQ(info.get("cashList"), (engine::Value(engine::Array{"¥120", "¥360", "¥600"})));
    // With the answer in, the wait is over and a new request goes through. The log was cleared
    // after launch, so the count here is 1.
    root()->updatePurchaseItemInfo();
    EXPECT_EQ(hostCalls("getPurchaseItemInfoListAsync").size(), 1u);
}

TEST_F(NativeEventTest, EveryProductInformationAnswerEndsTheWait) {
    // Failures have to end the wait just like success, or the shell could never ask again. Each
    // pass also depends on the one before: updatePurchaseItemInfo() starts a new wait only if the
    // last answer ended the old one.
    for (const char* name :
         {"GetInfoSuccess", "GetInfoTimeOut", "GetInfoIsInvalid", "FailedGetInfo"}) {
        root()->updatePurchaseItemInfo();
        ASSERT_TRUE(root()->isPurchaseInfoPending());
        root()->eventFromNative(std::string("InAppPurchase_") + name, "", 0);
        EXPECT_FALSE(root()->isPurchaseInfoPending()) << name;
    }
}

// One web answer and whether it should lead to an alert. The status is the HTTP code, with 0
// standing for no answer at all.
struct AlertCase {
    int status;
    const char* body;
    bool shown;
};

TEST_F(NativeEventTest, OnlyAWellFormedAlertTextIsShown) {
    // The text is split at "_" into the marker NAA, an id and three texts. "NAA_3_a_b" has only
    // four parts and is dropped, while a sixth part is tolerated. The marker is matched with its
    // case, the web scheme without it. A colon alone does not make a link, as the "10:00" row
    // shows, but "Note: new" counts as one and is dropped.
    const AlertCase cases[] = {
        {200, "NAA_3_新作が出ました_今すぐ見る_一行目+二行目", true},
        {200, "NAA_4_a_b_c_extra", true},
        {200, "", false},
        {200, "NAA_3_a_b", false},
        {200, "NAB_3_a_b_c", false},
        {200, "naa_3_a_b_c", false},
        {404, "NAA_3_a_b_c", false},
        {0, "", false},
        // A link among the texts reaches the host only when it is a web address.
        {200, "NAA_5_javascript:alert(1)_見る_x", false},
        {200, "NAA_5_新作_intent://scan/#Intent;scheme=x;end_x", false},
        {200, "NAA_5_a_b_JavaScript:void(0)", false},
        {200, "NAA_6_新作_HTTPS://example.com/app?id=1_x", true},
        {200, "NAA_7_お知らせ: 新作_注意:見る_10:00から", true},
        {200, "NAA_8_\xEF\xBB\xBF javascript:alert(1)_見る_x", false},
        {200, "NAA_8_a_b_Note: new", false},
    };
    for (const AlertCase& c : cases) {
        // The alerts pile up over the rows, so each row is judged by how much the list grows.
        std::size_t before = host->alerts().size();
        root()->onNewAppWebAlertResult(c.status, c.body);
        EXPECT_EQ(host->alerts().size(), before + (c.shown ? 1 : 0)) << c.body;
    }
    // The four that pass are those with ids 3, 4, 6 and 7, so the first entry is the row with id
    // 3.
    ASSERT_EQ(host->alerts().size(), 4u);
    EXPECT_TRUE(logged("new-app alert: dropped, it links to neither http nor https: javascript:"));
    const DesktopHost::Alert& alert = host->alerts()[0];
    EXPECT_EQ(alert.alertId, 3);
    EXPECT_EQ(alert.first, "新作が出ました");
    EXPECT_EQ(alert.second, "今すぐ見る");
    // A "+" in the message part stands for a line break.
    EXPECT_EQ(alert.message, "一行目\n二行目");
    EXPECT_TRUE(logged("execOpenAppLinkAlet"));
}

// Answers every request with one fixed body and counts the requests.
class AlertServer {
public:
    explicit AlertServer(std::string body) : body_(std::move(body)) {
        // The port is left at 0, so the system picks a free one and getsockname() reads it back;
        // parallel test runs then do not collide. The thread starts last, once the listener and
        // port are set.
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 4);
        socklen_t size = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~AlertServer() {
        // The order matters: the flag ends the loop, join() waits for the thread to leave it, and
        // only then is the listener closed, so serve() never polls a closed descriptor.
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    std::string host() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    int requests() const { return requests_; }
    const std::string& lastPath() const { return lastPath_; }

private:
    void serve() {
        while (!stop_) {
            pollfd waiting{listener_, POLLIN, 0};
            // The 20 ms timeout brings the loop back to stop_ even when nobody connects; without
            // it the destructor's join() could wait forever.
            if (poll(&waiting, 1, 20) <= 0)
                continue;
            int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0)
                continue;
            std::string request;
            char chunk[512];
            ssize_t got = 0;
            // A request may arrive in several pieces, so reading goes on until the blank line that
            // ends the headers, or until the peer closes or an error occurs.
            while (request.find("\r\n\r\n") == std::string::npos &&
                   (got = read(fd, chunk, sizeof chunk)) > 0)
                request.append(chunk, static_cast<std::size_t>(got));
            // Skips the four characters of "GET " and takes everything up to the next space: "GET
            // /a.txt HTTP/1.1" gives "/a.txt".
            lastPath_ = request.substr(4, request.find(' ', 4) - 4);
            std::string reply =
                "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
                "\r\nConnection: close\r\n\r\n" + body_;
            (void)!write(fd, reply.data(), reply.size());
            close(fd);
            ++requests_;
        }
    }

    std::string body_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::string lastPath_;
    std::thread thread_;
};

TEST_F(OwnLaunchTest, AlertIsFetchedOnceFromTheConfiguredWebHost) {
    AlertServer server("NAA_9_新しいアプリ_見てみる_遊んでね+よろしく");
    // host() already ends in "/", so the configured address ends in two. The path expected below
    // starts with one, which shows that surplus slashes are dropped before the file's path is
    // added.
    engine::AppConfig::shared().set("web.host", server.host() + "/");
    launch();
    settleHttp();
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(server.lastPath(), "/alerts_and/Tenkoro_alert_and.txt");
    ASSERT_EQ(host->alerts().size(), 1u);
    EXPECT_EQ(host->alerts()[0].alertId, 9);
    EXPECT_EQ(host->alerts()[0].message, "遊んでね\nよろしく");
    // One more second of frames must not bring a second request: the alert is fetched per launch,
    // not polled.
    seconds(1);
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(OwnLaunchTest, MissingWebHostAsksNothing) {
    launch();
    EXPECT_TRUE(logged("new-app alert: no web host configured"));
    // Nothing is pending, so no request was even started, as opposed to one that was sent and
    // failed.
    EXPECT_EQ(engine::HttpClient::shared().pending(), 0u);
    EXPECT_TRUE(host->alerts().empty());
}

TEST_F(OwnLaunchTest, UnreachableWebHostShowsNothing) {
    // Binds to a port the system picks, notes its number and closes the socket again. Nothing
    // listens there afterwards, so the connection is refused at once instead of timing out.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t size = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    int port = ntohs(address.sin_port);
    close(fd);
    engine::AppConfig::shared().set("web.host", "http://127.0.0.1:" + std::to_string(port));
    launch();
    settleHttp();
    EXPECT_TRUE(host->alerts().empty());
    // The failed request has to be finished as well as silent; one left pending would keep
    // settleHttp() running to its limit.
    EXPECT_EQ(engine::HttpClient::shared().pending(), 0u);
}

}  // namespace
