/*
 * Claims touches at menu priority through the ModalView constructor and gives the claim up in
 * onExit. A backdrop, once added as a child, fades in proportion to the view.
 */
#include "src/company/TouchClaimLayer.h"

#include "engine/input/TouchDispatcher.h"
#include "src/company/CompanyParts.h"

TouchClaimLayer::TouchClaimLayer() : ModalView(engine::TouchDispatcher::kMenuPriority) {}

void TouchClaimLayer::addBackdrop(int opacity) {
    engine::Ref<engine::Sprite> backdrop =
        CompanyParts::picture("Images/util/simple_white_rect.png", 320 * 3, 568 * 3, -320, 568 * 2);
    backdrop->setColor({0, 0, 0});
    backdrop->setOpacity(opacity);
    addChild(backdrop);
    backdrop_ = backdrop.get();
    backdropOpacity_ = opacity;
}

void TouchClaimLayer::setOpacity(int opacity) {
    ModalView::setOpacity(opacity);
    // A backdrop added at 128 gets 128 * 128 / 255 = 64 when the view is at 128.
    if (backdrop_)
        backdrop_->setOpacity(opacity * backdropOpacity_ / 255);
}

void TouchClaimLayer::onExit() {
    engine::TouchDispatcher::shared().remove(this);
    ModalView::onExit();
}
