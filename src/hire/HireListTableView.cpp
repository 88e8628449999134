#include "src/hire/HireListTableView.h"

#include "engine/scene/Label.h"
#include "src/ui/ViewHelper.h"

engine::Ref<HireListTableView> HireListTableView::create(const engine::Dict& params,
                                                         VeskCallBack* sink) {
    engine::Ref<HireListTableView> view = engine::make<HireListTableView>();
    return view->init(params, sink) ? view : nullptr;
}

bool HireListTableView::init(const engine::Dict&, VeskCallBack* sink) {
    sink_ = sink;
    ViewHelper::setContentSize(this, 320, 480);
    setAnchorPoint({0, 1});
    setIgnoreAnchorPointForPosition(false);
    engine::Ref<engine::Label> count = ViewHelper::createTextLabel("", 1, {0, 0, 0}, 14);
    addChild(count, 0, 10129);
    engine::Ref<engine::Menu> close =
        ViewHelper::createImageButtonAsSingle("Images/util/button_tape/tape_button_close.png",
                                              [this](engine::MenuItem*) { onCloseHireListView(); });
    ViewHelper::setCenter(close, 200, 100);
    addChild(close);
    return true;
}

void HireListTableView::eventFromView(const std::string&, const engine::Value&) {}

void HireListTableView::reDrawPuttableCountLabel(int count) {
    if (auto* label = dynamic_cast<engine::Label*>(childByTag(10129)))
        label->setString("残り選考可能数 " + std::to_string(count));
}

void HireListTableView::onCloseHireListView() {
    engine::Ref<HireListTableView> keep(this);
    if (sink_)
        sink_->eventFromView("onCloseHireListView", nullptr);
    removeFromParent();
}
