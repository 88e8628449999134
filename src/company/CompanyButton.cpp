/*
 * Builds the menu through ViewHelper and then names its front child, so the menu must already hold
 * its item.
 */
#include "src/company/CompanyButton.h"

engine::Ref<engine::Menu> CompanyButton::create(const std::string& path, const std::string& name,
                                                ViewHelper::ButtonHandler handler, int itemTag) {
    engine::Ref<engine::Menu> button =
        ViewHelper::createImageButtonAsSingleWithTag(path, std::move(handler), itemTag);
    button->children().front()->setName(name);
    return button;
}
