/*
 * Wraps a one-button menu in a layer and forwards its tap to the sink. create only stores the
 * sink; createButton must be called afterwards to get a picture and a touchable item.
 */
#include "src/ui/VeskTableViewCellButton.h"

#include "src/core/ViewEvents.h"
#include "src/ui/ViewHelper.h"

engine::Ref<VeskTableViewCellButton> VeskTableViewCellButton::create(const engine::Dict& params,
                                                                     VeskCallBack* sink) {
    engine::Ref<VeskTableViewCellButton> button = engine::make<VeskTableViewCellButton>();
    return button->init(params, sink) ? button : nullptr;
}

bool VeskTableViewCellButton::init(const engine::Dict&, VeskCallBack* sink) {
    sink_ = sink;
    return true;
}

engine::Menu* VeskTableViewCellButton::createButton(const std::string& path, engine::Size size) {
    ViewHelper::setContentSize(this, size.width, size.height);
    engine::Ref<engine::Menu> button =
        ViewHelper::createImageButtonAsSingle(path, [this](engine::MenuItem*) { onButton(); });
    // Scales the menu from the picture size it was given at creation to the box size.
    ViewHelper::setContentSizeAndScale(button, size.width, size.height);
    addChild(button);
    ViewHelper::setOrigin(button, size.width / 2, size.height);
    return button;
}

void VeskTableViewCellButton::setValid(bool) {}

void VeskTableViewCellButton::onButton() {
    // The event carries the button itself, so a sink serving several can tell which was tapped.
    if (sink_)
        sink_->eventFromView(ViewEvent::onCellButton, engine::Ref<VeskTableViewCellButton>(this));
}
