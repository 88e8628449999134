/*
 * Holds the selected and enabled flags and runs the call-back; disabling an item leaves its
 * selected flag as it was.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

Ref<MenuItem> MenuItem::create(Callback callback) {
    Ref<MenuItem> item = make<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (!enabled_ || !callback_)
        return;
    // Keeps the item alive until the call returns, even if the call-back drops its last other
    // owner.
    Ref<MenuItem> keep(this);
    Callback callback = callback_;  // the call-back may replace itself while it runs
    callback(this);
}

void MenuItem::select() {
    selected_ = true;
}
void MenuItem::unselect() {
    selected_ = false;
}
void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

}  // namespace engine
