/*
 * Keeps up to three pictures as children and shows one of them at a time. Every change of picture
 * or of the selected and enabled flags ends in showCurrentImage(), which works out the visible one
 * from the current state. The three slots own their nodes alongside the child list, so
 * replaceImage() updates both together.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

Ref<MenuItemImage> MenuItemImage::create(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                         Callback callback) {
    if (!normal) {
        Log::write("menu: an image item needs a normal picture");
        return nullptr;
    }
    Ref<MenuItemImage> item = make<MenuItemImage>();
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(selected));
    item->setDisabledImage(std::move(disabled));
    item->setCallback(std::move(callback));
    return item;
}

Ref<MenuItemImage> MenuItemImage::create(const std::string& normalPath,
                                         const std::string& selectedPath, Callback callback) {
    Ref<Node> selected;
    if (!selectedPath.empty())
        selected = Sprite::create(selectedPath);
    // If no sprite comes back for the normal path, the other create() logs it and returns null.
    return create(Sprite::create(normalPath), selected, nullptr, std::move(callback));
}

void MenuItemImage::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image && image->hasColorProtocol())
            image->setOpacity(opacity);
    }
}

void MenuItemImage::setColor(Color3B color) {
    Node::setColor(color);
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image && image->hasColorProtocol())
            image->setColor(color);
    }
}

void MenuItemImage::setNormalImage(Ref<Node> image) {
    // Null is ignored here, unlike for the other two, because the normal picture is the fallback
    // and gives the item its size.
    if (!image)
        return;
    // Copied rather than moved, since the next line still reads the image.
    replaceImage(normal_, image);
    setContentSize(image->contentSize());
}

void MenuItemImage::setSelectedImage(Ref<Node> image) {
    replaceImage(selected_, std::move(image));
}

void MenuItemImage::setDisabledImage(Ref<Node> image) {
    replaceImage(disabled_, std::move(image));
}

void MenuItemImage::replaceImage(Ref<Node>& slot, Ref<Node> image) {
    // Setting the same picture again would otherwise remove it and add it back.
    if (slot == image)
        return;
    if (slot)
        removeChild(slot.get());
    slot = std::move(image);
    if (slot) {
        // The picture's lower-left corner sits on the item's, so a selected picture larger than
        // the normal one grows to the right and upwards.
        slot->setAnchorPoint({0, 0});
        slot->setPosition(0, 0);
        // A picture put on a faded item fades with it.
        if (slot->hasColorProtocol())
            slot->setOpacity(opacity());
        addChild(slot);
    }
    showCurrentImage();
}

void MenuItemImage::showCurrentImage() {
    Node* shown = normal_.get();
    // Disabled wins over selected: an item that is both shows its disabled picture, or the normal
    // one if there is none, never the selected one.
    if (!isEnabled() && disabled_) {
        shown = disabled_.get();
    } else if (isEnabled() && isSelected() && selected_) {
        shown = selected_.get();
    }
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()}) {
        if (image)
            image->setVisible(image == shown);
    }
}

void MenuItemImage::select() {
    // The flag has to change first, because showCurrentImage() reads it.
    MenuItem::select();
    showCurrentImage();
}

void MenuItemImage::unselect() {
    MenuItem::unselect();
    showCurrentImage();
}

void MenuItemImage::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

}  // namespace engine
