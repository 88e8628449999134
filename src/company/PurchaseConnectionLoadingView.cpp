/*
 * Fades in one picture over the screen and waits to be closed from outside: MyCompanyView adds it
 * just before calling the store and closes it first thing in each ending.
 */
#include "src/company/PurchaseConnectionLoadingView.h"

#include "engine/scene/Sprite.h"
#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

engine::Ref<PurchaseConnectionLoadingView> PurchaseConnectionLoadingView::create(
    const engine::Dict& params, VeskCallBack* sink) {
    engine::Ref<PurchaseConnectionLoadingView> view = engine::make<PurchaseConnectionLoadingView>();
    return view->init(params, sink) ? view : nullptr;
}

bool PurchaseConnectionLoadingView::init(const engine::Dict&, VeskCallBack*) {
    engine::Ref<engine::Sprite> picture =
        engine::Sprite::create("Images/common/common_loading_image.png");
    ViewHelper::setScale(picture, 320, 320);
    ViewHelper::setCenterAsHalfAnchor(picture, 160, VeskUtil::convert480HeightToScreenHeight(240));
    picture->setOpacity(0);
    addChild(picture, 0, kPictureTag);
    ViewHelper::viewFade(picture, 0.2f, true);
    return true;
}

void PurchaseConnectionLoadingView::onClosePurchaseConnectionLoadingView() {
    // init does not keep the sink, so there is no closing event to send and the callback is empty.
    closeView([] {});
}
