#pragma once

#include <string>

#include "engine/scene/Node.h"

class DesktopHost;

// What the host draws above the game on a phone, drawn here on the window: alerts of the desktop
// host and, with its stand-ins on, its web views, the advertising banner strip and the
// full-screen advertisement. The Director draws it after the running scene.
class HostOverlay : public engine::Node {
public:
    static engine::Ref<HostOverlay> create(DesktopHost* host);
    explicit HostOverlay(DesktopHost* host) : host_(host) {}

    void onEnter() override;
    void update(float dt) override;
    // A tap on an alert closes it; a full-screen advertisement takes every touch while it shows.
    bool onTouchBegan(engine::Touch& touch) override;

private:
    std::string stateKey() const;
    void rebuild();
    // A box of the host's, named for the driver's dump.
    void addBox(const std::string& name, const engine::Rect& box, engine::Color4B fill,
                const std::string& text);

    DesktopHost* host_;
    std::string shownKey_;
};
