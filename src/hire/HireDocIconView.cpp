#include "src/hire/HireDocIconView.h"

#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

engine::Ref<HireDocIconView> HireDocIconView::createWithParam(const engine::Dict& params) {
    engine::Ref<HireDocIconView> view = engine::make<HireDocIconView>();
    return view->init(params) ? view : nullptr;
}

bool HireDocIconView::init(const engine::Dict& params) {
    sink_ = params.get("parent").as<VeskCallBack>();
    charaId_ = params.get("charaId").asInt();
    posIndex_ = params.get("posIndex").asInt();
    endTime_ = VeskUtil::parseUnsigned(params.get("purchaseTimeStr").asString());
    ViewHelper::setContentSize(this, 50, 50);
    engine::Ref<engine::Sprite> icon = engine::Sprite::create("Images/saiyou/saiyou_doc_icon.png");
    ViewHelper::setScale(icon, 50, 50);
    ViewHelper::setOrigin(icon, 0, 50);
    addChild(icon, 0, 10025);
    float x = static_cast<float>((posIndex_ % 10) * 8 - 10 + charaId_ * 0.5);
    float y = static_cast<float>((13 - posIndex_ / 10) * 4);
    ViewHelper::setOrigin(this, x, y);
    return true;
}

void HireDocIconView::onFrame(uint32_t now) {
    if (now > endTime_ && !ending_) {
        ending_ = true;
        frameCounter_ = 0;
        state_ = 1;
    }
    if (state_ == 1) {
        if (frameCounter_ == 0)
            ViewHelper::viewFade(this, 0.2f, false);
        if (++frameCounter_ > 30) {
            frameCounter_ = 0;
            state_ = 2;
        }
    } else if (state_ == 2) {
        engine::Ref<HireDocIconView> keep(this);
        if (sink_)
            sink_->eventFromView("onDocSelected", keep);
        state_ = 3;
        removeFromParent();
    }
}
