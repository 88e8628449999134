#pragma once

#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"

namespace engine {

// A touchable group of menu items. Like a layer it fills the window and its position places its
// lower-left corner, so an item left at (0, 0) is centred on that corner. While it is in the
// running scene it is a swallowing touch handler (priority -128 unless changed). A touch that
// begins on no enabled, visible item is left to the handlers behind. Colour and opacity pass on
// to the items.
class Menu : public Node {
public:
    static Ref<Menu> create();
    static Ref<Menu> create(const std::vector<Ref<MenuItem>>& items);
    Menu();

    bool hasColorProtocol() const override { return true; }
    void setOpacity(int opacity) override;
    void setColor(Color3B color) override;

    // Dialogs put their buttons in front of the others with a lower number.
    void setTouchPriority(int priority);
    int touchPriority() const { return priority_; }
    // A disabled menu takes no touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    // True when a scroll view around the menu hides the point.
    bool isClippedAway(Vec2 world) const;
    // The topmost enabled, visible item under a world point.
    MenuItem* itemAt(Vec2 world) const;
    void stopTracking();

    int priority_ = TouchDispatcher::kMenuPriority;
    bool enabled_ = true;
    bool tracking_ = false;
    Ref<MenuItem> selected_;
};

}  // namespace engine
