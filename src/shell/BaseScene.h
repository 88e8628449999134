#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "src/bridge/VeskWebView.h"
#include "src/shell/VeskTabHost.h"
#include "src/ui/VeskCallBack.h"

// The base of every tab scene and of the root scene: named children, the web views the Java host
// shows above the game, white fades, and what happens when the app goes to the background and
// comes back.
class BaseScene : public engine::Layer, public VeskCallBack {
public:
    static constexpr int kWebViewSlots = 10;

    ~BaseScene() override;

    // parent is the root scene, which takes the events meant for the shell.
    virtual bool init(VeskCallBack* parent);
    // Called just before the scene is removed for another tab.
    virtual void prepareForRelease();
    virtual void onBackFromInActive();
    virtual void onGoToInActive();
    void eventFromView(const std::string& name, const engine::Value& object) override;
    // Something covers the whole screen (true) or no longer does (false).
    virtual void onFullScreenEvent(bool covered);
    // (Re)creates the scene's web views; most scenes have none.
    virtual void drawWebAds();

    // Named children. Registering under a taken name only forgets the earlier object.
    void addObject(const std::string& name, engine::Ref<engine::Node> object);
    engine::Node* getObject(const std::string& name) const;
    void removeObject(const std::string& name);
    void removeObjectWithRemainedView(const std::string& name);
    void hideObject(const std::string& name, bool visible);
    void enableObject(const std::string& name, bool enabled);
    void removeAllObjects();

    // Origin and size in design units.
    void addWebView(int slot, const std::string& url, engine::Vec2 origin, engine::Size size);
    void hideWebViews(bool hidden);
    VeskWebView* webViewAt(int slot) const;

    engine::Sprite* drawWhiteFade(int fromOpacity, int toOpacity, float seconds);
    engine::Sprite* drawWhiteFadeOnSecondView(int fromOpacity, int toOpacity, float seconds);
    // A picture scaled to size with its top-left corner at origin (design units).
    engine::Ref<engine::Sprite> createSimpleImage(const std::string& path, engine::Vec2 origin,
                                                  engine::Size size, bool add);

    VeskCallBack* parentScene() const { return parent_; }
    // The scene holding this one when it takes tab requests (the root scene), else null.
    VeskTabHost* tabHost() const { return dynamic_cast<VeskTabHost*>(parent_); }

protected:
    // Sends an event up to the root scene.
    void sendToParent(const std::string& name, const engine::Value& object = {});

private:
    static engine::Ref<engine::Sprite> createWhiteFade(int fromOpacity, int toOpacity,
                                                       float seconds);
    void removeAllWebViews();
    static void forgetName(engine::Node& object, const std::string& name);

    std::map<std::string, engine::Ref<engine::Node>> objects_;
    std::array<engine::Ref<VeskWebView>, kWebViewSlots> webViews_;
    int webViewState_ = 0;
    VeskCallBack* parent_ = nullptr;
};
