/*
 * Draws boxes over the game for the advertising and host state, and takes touches while an alert
 * or a full-screen advertisement is open. The state is polled: update() flattens it into a string
 * with stateKey(), and when that differs from shownKey_, rebuild() discards the children and makes
 * new ones. A new kind of box therefore needs its state in stateKey() too, or its changes would
 * not be noticed. The touch handler leaves the boxes alone, and the picture catches up at a later
 * update().
 */
#include "app/HostOverlay.h"

#include <algorithm>

#include "app/host/DesktopHost.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/AdNetwork.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "src/core/DesignSpace.h"

namespace {
// Above every game handler: the host's views sit on top of the game's surface.
constexpr int kOverlayPriority = -1000;
constexpr const char* kFont = "Helvetica-Bold";
}  // namespace

engine::Ref<HostOverlay> HostOverlay::create(DesktopHost* host) {
    return engine::make<HostOverlay>(host);
}

void HostOverlay::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
    engine::TouchDispatcher::shared().add(this, kOverlayPriority, true);
}

void HostOverlay::update(float) {
    std::string key = stateKey();
    // shownKey_ starts empty while a key has at least two characters, so the first update() gets
    // past this test and builds the boxes.
    if (key == shownKey_)
        return;
    shownKey_ = key;
    rebuild();
}

std::string HostOverlay::stateKey() const {
    const engine::AdNetwork& ads = engine::AdNetwork::shared();
    std::string key = ads.banner().shown ? "b" : "-";
    key += ads.fullScreenOpen() ? "f" : "-";
    if (!host_)
        return key;
    key += host_->standIns() ? "w" : "-";
    for (const auto& v : host_->webViews()) {
        key += "|" + std::to_string(v.slot) + (v.hidden ? "h" : "s") + v.url + std::to_string(v.x) +
               "," + std::to_string(v.y) + "," + std::to_string(v.width) + "," +
               std::to_string(v.height);
    }
    key += "|" + std::to_string(host_ ? host_->alerts().size() : 0);
    return key;
}

void HostOverlay::addBox(const std::string& name, const engine::Rect& box, engine::Color4B fill,
                         const std::string& text) {
    auto layer = engine::LayerColor::create(fill, box.size.width, box.size.height);
    layer->setName(name);
    layer->setPosition(box.origin);
    addChild(layer);
    if (text.empty())
        return;
    // A window 450 wide gives a size of about 16; below 336 wide the floor of 12 takes over.
    float size = std::max(12.0f, engine::Director::shared().winSize().width / 28);
    auto label = engine::Label::create(text, kFont, size);
    label->setAlignment(engine::TextAlign::Center);
    label->setPosition(box.size.width / 2, box.size.height / 2);
    // A long text, such as a web view's address, shrinks to stay inside its box.
    engine::Size drawn = label->contentSize();
    // An empty drawn size would divide by zero. The 1.0 keeps short texts from being enlarged; a
    // text 720 wide in a box 400 wide gets at most 360 / 720 = 0.5.
    if (drawn.width > 0 && drawn.height > 0)
        label->setScale(std::min(
            {1.0f, box.size.width * 0.9f / drawn.width, box.size.height * 0.9f / drawn.height}));
    layer->addChild(label);
}

void HostOverlay::rebuild() {
    removeAllChildren();
    engine::Size win = engine::Director::shared().winSize();
    float s = DesignSpace::scale();
    const engine::AdNetwork& ads = engine::AdNetwork::shared();
    if (ads.banner().shown)
        addBox("adBanner", {{0, 0}, {win.width, 50 * s}}, {60, 60, 70, 230},
               "広告バナー (デスクトップ)");
    if (host_) {
        // Positions here count y upwards, so a view at y 100 and 200 high in a window 800 high
        // gets its lower edge at 800 - 300 = 500.
        for (const auto& v : host_->webViews()) {
            if (v.hidden || !host_->standIns())
                continue;
            // Web views are placed in points from the top-left corner, as on the phone.
            engine::Rect box{
                {static_cast<float>(v.x), win.height - static_cast<float>(v.y + v.height)},
                {static_cast<float>(v.width), static_cast<float>(v.height)}};
            addBox("webView" + std::to_string(v.slot), box, {40, 90, 150, 220},
                   "Web " + std::to_string(v.slot) + "\n" + v.url);
        }
        if (!host_->alerts().empty()) {
            // One alert is drawn at a time, the front one; the others wait behind it in the list.
            const DesktopHost::Alert& a = host_->alerts().front();
            addBox("alertVeil", {{0, 0}, win}, {0, 0, 0, 150}, "");
            addBox("alert", {{20 * s, win.height / 2 - 80 * s}, {280 * s, 160 * s}},
                   {250, 250, 245, 255}, a.message + "\n\n[" + a.first + "]   [" + a.second + "]");
            // Relies on the alert's box being the last child added, so no other addBox() may come
            // between. Its label is darkened to be readable on the pale fill.
            for (auto& child : children().back()->children())
                child->setColor({60, 47, 47});
        }
    }
    if (ads.fullScreenOpen())
        addBox("fullScreenAd", {{0, 0}, win}, {20, 20, 30, 240}, "全画面広告\n(2秒で閉じます)");
}

// The touch's position is not looked at, so a tap beside the alert's box counts as well. Returning
// false when nothing is open leaves the touch to the game.
bool HostOverlay::onTouchBegan(engine::Touch&) {
    if (host_ && !host_->alerts().empty()) {
        host_->dismissAlert();
        return true;
    }
    return engine::AdNetwork::shared().fullScreenOpen();
}
