/*
 * Follows one touch at a time and turns it into select, unselect and activate calls on the items
 * among its direct children. A touch that begins on an item starts tracking, moves hand the
 * selection to the item under the finger or to none, and lifting activates the item that is still
 * selected there. Entering and leaving the running scene add and remove the touch handler.
 */
#include "engine/scene/Menu.h"

#include "engine/core/Director.h"
#include "engine/scene/ClipArea.h"

namespace engine {

Ref<Menu> Menu::create() {
    return make<Menu>();
}

Ref<Menu> Menu::create(const std::vector<Ref<MenuItem>>& items) {
    Ref<Menu> menu = create();
    for (const auto& item : items)
        menu->addChild(item);
    return menu;
}

Menu::Menu() {
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::shared().winSize());
}

void Menu::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (const auto& child : children()) {
        if (child->hasColorProtocol())
            child->setOpacity(opacity);
    }
}

void Menu::setColor(Color3B color) {
    Node::setColor(color);
    for (const auto& child : children()) {
        if (child->hasColorProtocol())
            child->setColor(color);
    }
}

void Menu::setTouchPriority(int priority) {
    priority_ = priority;
    // Off stage the number is only stored; onEnter() registers with it.
    if (TouchDispatcher::shared().contains(this))
        TouchDispatcher::shared().setPriority(this, priority);
}

void Menu::onEnter() {
    Node::onEnter();
    TouchDispatcher::shared().add(this, priority_, true);
}

void Menu::onExit() {
    TouchDispatcher::shared().remove(this);
    // A touch still held when the menu leaves must not keep its item selected; later events of
    // that touch are ignored because tracking_ is false.
    stopTracking();
    Node::onExit();
}

bool Menu::isClippedAway(Vec2 world) const {
    for (const Node* n = parent(); n; n = n->parent()) {
        auto* clip = dynamic_cast<const ClipArea*>(n);
        if (clip && !clip->clipRect().contains(world))
            return true;
    }
    return false;
}

MenuItem* Menu::itemAt(Vec2 world) const {
    if (isClippedAway(world))
        return nullptr;
    const auto& kids = children();
    // children() is in drawing order, so walking it backwards meets the front item first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (item && item->isVisible() && item->isEnabled() &&
            item->worldBoundingBox().contains(world))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch& touch) {
    // The tracking_ test turns away a second finger while the first is down.
    if (!enabled_ || tracking_ || !isShown())
        return false;
    MenuItem* item = itemAt(touch.location());
    if (!item)
        return false;
    tracking_ = true;
    selected_ = item;
    item->select();
    return true;
}

void Menu::onTouchMoved(Touch& touch) {
    if (!tracking_)
        return;
    MenuItem* item = itemAt(touch.location());
    // Also covers a finger that stays off every item, where both sides are null.
    if (item == selected_.get())
        return;
    if (selected_)
        selected_->unselect();
    selected_ = item;
    if (selected_)
        selected_->select();
}

void Menu::onTouchEnded(Touch& touch) {
    if (!tracking_)
        return;
    MenuItem* under = itemAt(touch.location());
    // An item disabled or hidden during the touch is not found by itemAt(), so it does not run.
    Ref<MenuItem> item = selected_.get() == under ? selected_ : nullptr;
    stopTracking();
    // The item is unselected before it runs, so a call-back that removes the menu finds it at rest.
    if (item)
        item->activate();
}

void Menu::onTouchCancelled(Touch&) {
    stopTracking();
}

void Menu::stopTracking() {
    tracking_ = false;
    // The members are reset before unselect() runs, so an override that calls back into the menu
    // finds no touch in progress.
    Ref<MenuItem> item = std::move(selected_);
    selected_ = nullptr;
    if (item)
        item->unselect();
}

}  // namespace engine
