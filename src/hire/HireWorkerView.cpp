#include "src/hire/HireWorkerView.h"

#include "src/ui/ViewHelper.h"

engine::Ref<HireWorkerView> HireWorkerView::createWithParam(const engine::Dict& params) {
    engine::Ref<HireWorkerView> view = engine::make<HireWorkerView>();
    return view->init(params) ? view : nullptr;
}

bool HireWorkerView::init(const engine::Dict& params) {
    int index = params.get("indexNumber").asInt();
    ViewHelper::setContentSize(this, 112, 172);
    engine::Ref<engine::Sprite> picture = engine::Sprite::create(
        "Images/saiyou/saiyou_checker_" + std::to_string(index <= 6 ? index : index - 6) + ".png");
    ViewHelper::setScale(picture, 112, 172);
    ViewHelper::setOrigin(picture, 0, 172);
    addChild(picture);
    static const float xs[] = {100, 0, 50, 130, -30, 110, 30, -50, 75, -10};
    static const float ys[] = {215, 215, 205, 205, 205, 180, 180, 180, 170, 170};
    int at = (index - 1) % 10;
    ViewHelper::setOrigin(this, xs[at], ys[at]);
    return true;
}

void HireWorkerView::onFrame(uint32_t) {}
