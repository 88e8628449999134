/*
 * Passes both pieces on to ViewHelper, naming the button's item through the menu's front child.
 */
#include "src/company/CompanyParts.h"

engine::Ref<engine::Menu> CompanyParts::button(const std::string& path, const std::string& name,
                                               ViewHelper::ButtonHandler handler, int itemTag) {
    engine::Ref<engine::Menu> menu =
        ViewHelper::createImageButtonAsSingleWithTag(path, std::move(handler), itemTag);
    menu->children().front()->setName(name);
    return menu;
}

engine::Ref<engine::Sprite> CompanyParts::picture(const std::string& path, float w, float h,
                                                  float x, float y) {
    // The corner goes before the size here, the reverse of this method's own parameters.
    return ViewHelper::createPicture(path, {x, y}, {w, h});
}
