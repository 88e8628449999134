#include "src/hire/CharaDetailView.h"

#include "src/ui/ViewHelper.h"

engine::Ref<CharaDetailView> CharaDetailView::create(const engine::Dict& params,
                                                     VeskCallBack* sink) {
    engine::Ref<CharaDetailView> view = engine::make<CharaDetailView>();
    return view->init(params, sink) ? view : nullptr;
}

bool CharaDetailView::init(const engine::Dict& params, VeskCallBack* sink) {
    sink_ = sink;
    charaId_ = params.get("objId").asInt();
    drawType_ = params.get("drawType").asInt();
    engine::Ref<engine::Sprite> paper = engine::Sprite::create("Images/common/paper_detail.png");
    ViewHelper::setScale(paper, 320, 568);
    ViewHelper::setOrigin(paper, 0, 568);
    addChild(paper);
    engine::Ref<engine::Menu> close = ViewHelper::createImageButtonAsSingle(
        "Images/util/button_tape/tape_button_close.png",
        [this](engine::MenuItem*) { onCloseCharaDetailView(); });
    ViewHelper::setCenter(close, 210, 100);
    addChild(close);
    return true;
}

void CharaDetailView::eventFromView(const std::string&, const engine::Value&) {}

void CharaDetailView::onCloseCharaDetailView() {
    engine::Ref<CharaDetailView> keep(this);
    if (sink_) {
        if (drawType_ == 0)
            sink_->eventFromView("onCloseNewCharaDetailView", charaId_);
        else
            sink_->eventFromView("onCloseCharaDetailView", nullptr);
    }
    removeFromParent();
}
