#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// One touchable entry of a Menu. It sits centred on its position (anchor 0.5, 0.5), so an item
// left at (0, 0) is centred on the menu's origin. The menu selects it while a finger is on it and
// activates it when the finger lifts there; activating runs the call-back with the item.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem*)>;

    static Ref<MenuItem> create(Callback callback);
    MenuItem();

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // Runs the call-back when enabled. The call-back may remove the item or its menu.
    virtual void activate();
    virtual void select();
    virtual void unselect();
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

private:
    Callback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
