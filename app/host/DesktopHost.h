#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/JavaHost.h"

// The game's Java activity, answered natively so the desktop game is whole without a JVM: a
// store with the three business-card packs, a share that completes by itself, web views and
// alerts kept as overlays for the app to draw, URLs only logged. The desktop shows no web page:
// a web view is drawn (as a box with its address) only with the stand-ins on, for tests and the
// bot; otherwise the game's own picture under it shows. Replies come "a moment" later:
// they wait for update(), which the app calls every frame, so they follow the virtual clock too.
class DesktopHost : public engine::JavaHost {
public:
    static constexpr const char* kActivity = "com/corvanta/Tenkoro/Tenkoro";
    static constexpr double kReplySeconds = 0.5;

    struct WebView {
        int slot;
        std::string url;
        int x, y, width, height;
        bool hidden;
    };
    struct Alert {
        std::string first, second, message;
        int alertId;
    };

    std::optional<engine::Value> callStatic(const std::string& className, const std::string& method,
                                            const std::string& signature,
                                            const engine::Array& args) override;
    std::optional<engine::Value> callInstance(const std::string& className,
                                              const std::string& method,
                                              const std::string& signature,
                                              const engine::Array& args) override;

    // Driver's "host KEY VALUE": "purchase success|fail|timeout|cancel",
    // "info success|timeout|invalid|fail", "share done|cancel", "stand-ins on|off" (the web
    // views' boxes here and the advertising stand-ins). False for anything else.
    bool configure(const std::string& key, const std::string& value);

    // Sends the replies whose moment has come.
    void update(double seconds);
    // A call-back to whatever receiver the game gave setCallBackObj (the driver's "native").
    void sendToGame(const std::string& event, const std::string& data, int value);

    std::int64_t callbackHandle() const { return callbackHandle_; }
    const std::vector<WebView>& webViews() const { return webViews_; }
    bool standIns() const { return standIns_; }
    // The web views' boxes here and the advertising module's stand-ins, together.
    void setStandIns(bool on);
    const std::vector<Alert>& alerts() const { return alerts_; }
    void dismissAlert() {
        if (!alerts_.empty())
            alerts_.erase(alerts_.begin());
    }

private:
    struct Reply {
        double due;
        std::string event;  // empty: the share completes
        std::string data;
        int value;
    };

    std::optional<engine::Value> answer(const std::string& method, const engine::Array& args);
    void later(std::string event, std::string data, int value);
    void drawWebView(const engine::Array& args);
    void hideWebView(int slot, bool hidden);
    void removeWebView(int slot);
    void purchase(const std::string& productId);
    void purchaseInfo(const std::string& productIds);
    void share();
    void deliver(const Reply& reply);

    std::int64_t callbackHandle_ = 0;
    std::string purchaseOutcome_ = "success";
    std::string infoOutcome_ = "success";
    std::string shareOutcome_ = "done";
    bool standIns_ = false;
    double now_ = 0;
    std::vector<Reply> pending_;
    std::vector<WebView> webViews_;
    std::vector<Alert> alerts_;
};
