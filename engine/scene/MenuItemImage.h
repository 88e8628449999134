#pragma once

#include <string>

#include "engine/scene/MenuItem.h"

namespace engine {

// A menu item drawn with pictures: the normal one, the selected one while a finger is on it and
// the disabled one while it is disabled (each falls back to the normal picture when absent). Its
// box is the normal picture's. Colour and opacity pass on to all three pictures.
class MenuItemImage : public MenuItem {
public:
    // Null (and one log line) without a normal picture.
    static Ref<MenuItemImage> create(Ref<Node> normal, Ref<Node> selected, Ref<Node> disabled,
                                     Callback callback);
    // Sprites of the pictures at the paths; an empty selected path means no selected picture.
    static Ref<MenuItemImage> create(const std::string& normalPath, const std::string& selectedPath,
                                     Callback callback);

    bool hasColorProtocol() const override { return true; }
    void setOpacity(int opacity) override;
    void setColor(Color3B color) override;

    void setNormalImage(Ref<Node> image);
    void setSelectedImage(Ref<Node> image);
    void setDisabledImage(Ref<Node> image);
    Node* normalImage() const { return normal_.get(); }
    Node* selectedImage() const { return selected_.get(); }
    Node* disabledImage() const { return disabled_.get(); }

    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;

private:
    void replaceImage(Ref<Node>& slot, Ref<Node> image);
    void showCurrentImage();

    Ref<Node> normal_;
    Ref<Node> selected_;
    Ref<Node> disabled_;
};

}  // namespace engine
