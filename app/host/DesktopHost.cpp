/*
 * Answers the game's calls into its activity and plays the store's and the share's replies back
 * later. callStatic() and callInstance() let a call through only when the method table agrees with
 * it, then answer() checks the arguments and hands them on. Purchases, product queries and shares
 * queue a Reply through later(); update() moves the clock on and passes the due ones to deliver(),
 * which calls the game back or records the finished share. The receiver's handle is read at that
 * moment, so setCallBackObj has to come before the first reply falls due.
 */
#include "app/host/DesktopHost.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JniSignature.h"
#include "engine/platform/SettingsStore.h"

namespace {

// The activity's methods with their signatures; a call with another signature finds nothing,
// as it would on the JVM.
const std::map<std::string, std::pair<bool, std::string>>& methods() {
    // True marks an instance method, false a static one; a call of the other kind is refused even
    // with the right signature.
    static const std::map<std::string, std::pair<bool, std::string>> table = {
        {"setCallBackObj", {true, "(J)V"}},
        {"drawWebView", {true, "(Ljava/lang/String;IIIII)I"}},
        {"hiddenWebView", {true, "(II)V"}},
        {"removeWebView", {true, "(I)V"}},
        {"execOpenURL", {false, "(Ljava/lang/String;)V"}},
        {"execOpenSpecialTweet",
         {true, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"}},
        {"execInAppPurchase", {true, "(Ljava/lang/String;)V"}},
        {"getPurchaseItemInfoListAsync", {true, "(Ljava/lang/String;)V"}},
        {"execOpenAppLinkAlet",
         {true, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"}},
    };
    return table;
}

// The store's product entries: id, title and price text joined by "#".
const std::map<std::string, std::string>& products() {
    static const std::map<std::string, std::string> table = {
        {"magic_card_10", "magic_card_10#魔法の名刺 10枚#¥120"},
        {"magic_card_30", "magic_card_30#魔法の名刺 30枚#¥360"},
        {"magic_card_50", "magic_card_50#魔法の名刺 50枚#¥600"},
    };
    return table;
}

// The keys are the words configure() takes, and purchase() looks its outcome up with at(), which
// throws on any other word.
const std::map<std::string, std::string> kPurchaseEvents = {
    {"success", "InAppPurchase_PurchaseSuccess"},
    {"fail", "InAppPurchase_FailedPurchase"},
    {"timeout", "InAppPurchase_PurchaseTimeOut"},
    {"cancel", "InAppPurchase_CancelPurchase"},
};

const std::map<std::string, std::string> kInfoEvents = {
    {"success", "InAppPurchase_GetInfoSuccess"},
    {"timeout", "InAppPurchase_GetInfoTimeOut"},
    {"invalid", "InAppPurchase_GetInfoIsInvalid"},
    {"fail", "InAppPurchase_FailedGetInfo"},
};

constexpr const char* kBoostDoneKey = "SAVED_KEY_IS_BOOST_DONE";

// Empty pieces before a separator are kept, an empty last one is dropped: "a@@b@" gives "a", ""
// and "b", and empty text gives no piece.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1)
        pieces.push_back(text.substr(start, at - start));
    if (start < text.size())
        pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace

std::optional<engine::Value> DesktopHost::callStatic(const std::string& className,
                                                     const std::string& method,
                                                     const std::string& signature,
                                                     const engine::Array& args) {
    auto found = methods().find(method);
    // The test against end() comes before found is read, so an unknown name is refused without
    // touching an entry.
    if (className != kActivity || found == methods().end() || found->second.first ||
        found->second.second != signature)
        return std::nullopt;
    return answer(method, args);
}

std::optional<engine::Value> DesktopHost::callInstance(const std::string& className,
                                                       const std::string& method,
                                                       const std::string& signature,
                                                       const engine::Array& args) {
    auto found = methods().find(method);
    if (className != kActivity || found == methods().end() || !found->second.first ||
        found->second.second != signature)
        return std::nullopt;
    return answer(method, args);
}

// The method must be in the table, since at() throws otherwise; both callers have looked it up.
// None means the call was refused, while an empty Value is the answer of a void method that ran.
std::optional<engine::Value> DesktopHost::answer(const std::string& method,
                                                 const engine::Array& args) {
    std::optional<engine::JniSignature> signature =
        engine::JniSignature::parse(methods().at(method).second);
    // Checked before any args[n] is read, so the branches below can index and convert without
    // tests of their own.
    if (!signature || !signature->accepts(args))
        return std::nullopt;
    if (method == "setCallBackObj")
        callbackHandle_ = args[0].asInt();
    if (method == "drawWebView") {
        drawWebView(args);
        // The one method here whose signature returns an int, so it answers a number and not an
        // empty Value.
        return engine::Value(0);
    }
    if (method == "hiddenWebView")
        hideWebView(args[0].asInt(), args[1].asInt() != 0);
    if (method == "removeWebView")
        removeWebView(args[0].asInt());
    if (method == "execOpenSpecialTweet")
        share();
    if (method == "execInAppPurchase")
        purchase(args[0].asString());
    if (method == "getPurchaseItemInfoListAsync")
        purchaseInfo(args[0].asString());
    if (method == "execOpenAppLinkAlet")
        alerts_.push_back(
            Alert{args[0].asString(), args[1].asString(), args[2].asString(), args[3].asInt()});
    // execOpenURL: the bridge's log line is all the desktop does with an address.
    return engine::Value();
}

// An unknown key or word changes nothing. A new outcome counts for requests made afterwards:
// purchase(), purchaseInfo() and share() read it when asked, so replies already queued stay as
// they were.
bool DesktopHost::configure(const std::string& key, const std::string& value) {
    if (key == "purchase" && kPurchaseEvents.count(value)) {
        purchaseOutcome_ = value;
    } else if (key == "info" && kInfoEvents.count(value)) {
        infoOutcome_ = value;
    } else if (key == "share" && (value == "done" || value == "cancel")) {
        shareOutcome_ = value;
    } else if (key == "stand-ins" && (value == "on" || value == "off")) {
        setStandIns(value == "on");
    } else {
        return false;
    }
    engine::Log::write("host: behaviour " + key + " " + value);
    return true;
}

void DesktopHost::setStandIns(bool on) {
    standIns_ = on;
    engine::AdNetwork::shared().setStandIns(on);
}

// The due time is on the host's own clock, which only update() moves: asked at 2.0, a reply is due
// at 2.5.
void DesktopHost::later(std::string event, std::string data, int value) {
    pending_.push_back(Reply{now_ + kReplySeconds, std::move(event), std::move(data), value});
}

// The arguments are address, slot, x, y, width and height. Removing first keeps one view to a
// slot; the new one goes to the end of the list and is visible even if the old one was hidden.
void DesktopHost::drawWebView(const engine::Array& args) {
    int slot = args[1].asInt();
    removeWebView(slot);
    webViews_.push_back(WebView{slot, args[0].asString(), args[2].asInt(), args[3].asInt(),
                                args[4].asInt(), args[5].asInt(), false});
}

// The view keeps its address and its place in the list, so it can be shown again; a slot without a
// view is ignored.
void DesktopHost::hideWebView(int slot, bool hidden) {
    for (WebView& view : webViews_)
        if (view.slot == slot)
            view.hidden = hidden;
}

void DesktopHost::removeWebView(int slot) {
    std::erase_if(webViews_, [slot](const WebView& view) { return view.slot == slot; });
}

// An id the store doesn't have fails whatever outcome is configured. The id goes back as the
// reply's data either way.
void DesktopHost::purchase(const std::string& productId) {
    bool known = products().count(productId) > 0;
    later(known ? kPurchaseEvents.at(purchaseOutcome_) : kPurchaseEvents.at("fail"), productId, 0);
}

// Answers with the entries of the ids it knows, in the order asked.
void DesktopHost::purchaseInfo(const std::string& productIds) {
    std::string info;
    for (const std::string& id : split(productIds, '@')) {
        auto found = products().find(id);
        if (found == products().end())
            continue;
        // The separator goes before every entry but the first: "magic_card_10@other@magic_card_50"
        // gives two entries with one "@" between them.
        info += (info.empty() ? "" : "@") + found->second;
    }
    bool success = infoOutcome_ == "success";
    // A query that matched no product is reported as invalid even when set to succeed. The other
    // outcomes send no entries, though some ids may be known.
    if (success && info.empty())
        later(kInfoEvents.at("invalid"), "", 0);
    else
        later(kInfoEvents.at(infoOutcome_), success ? info : "", 0);
}

// A cancelled share queues nothing, so the game hears nothing of it. The empty event is the mark
// by which deliver() knows a finished one.
void DesktopHost::share() {
    if (shareOutcome_ == "done")
        later("", "", 0);
}

void DesktopHost::update(double seconds) {
    now_ += seconds;
    // Due replies leave pending_ before any is delivered, because a call-back may make the game
    // ask for something new, and that would append to the list while it is being walked. Such a
    // request waits for a later update().
    std::vector<Reply> due;
    std::erase_if(pending_, [&](const Reply& reply) {
        if (reply.due > now_)
            return false;
        due.push_back(reply);
        return true;
    });
    for (const Reply& reply : due)
        deliver(reply);
}

void DesktopHost::deliver(const Reply& reply) {
    // Replies with an event go to the game's receiver; a finished share makes no call-back and
    // only leaves its mark in the settings.
    if (!reply.event.empty()) {
        sendToGame(reply.event, reply.data, reply.value);
        return;
    }
    // As the activity does once the share went out.
    engine::SettingsStore::shared().setInt(kBoostDoneKey, 1);
    engine::Log::write(std::string("host: share completed, ") + kBoostDoneKey + " = 1");
}

// Goes out at once, without the queue or its delay. The handle is 0 until the game has called
// setCallBackObj.
void DesktopHost::sendToGame(const std::string& event, const std::string& data, int value) {
    engine::Log::write("host: call-back " + event + " " + data + " " + std::to_string(value));
    engine::JavaBridge::shared().deliver(callbackHandle_, event, data, value);
}
