/*
 * Builds one seated staff figure from its index number alone. The index picks both the picture and
 * the seat, and the view then places itself at that seat, so the floor passes no coordinates.
 */
#include "src/hire/HireWorkerView.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "src/ui/ViewHelper.h"

namespace {
constexpr int kPictureCount = 6;
constexpr engine::Vec2 kSeats[] = {
    {100, 215}, {0, 215},  {50, 205},  {130, 205}, {-30, 205},
    {110, 180}, {30, 180}, {-50, 180}, {75, 170},  {-10, 170},
};
constexpr int kSeatCount = sizeof(kSeats) / sizeof(kSeats[0]);
}  // namespace

engine::Ref<HireWorkerView> HireWorkerView::createWithParam(const engine::Dict& params,
                                                            VeskCallBack* sink) {
    engine::Ref<HireWorkerView> view = engine::make<HireWorkerView>();
    return view->init(params, sink) ? view : nullptr;
}

bool HireWorkerView::init(const engine::Dict& params, VeskCallBack* sink) {
    ViewHelper::setContentSize(this, 112, 172);
    eventSink_ = sink;
    indexNumber_ = params.get("indexNumber").asInt();
    // There are ten seats but six pictures, so the numbering starts over once: index 6 keeps
    // picture 6, index 7 gets picture 1 and index 10 gets picture 4.
    int picture = indexNumber_ <= kPictureCount ? indexNumber_ : indexNumber_ - kPictureCount;
    engine::Ref<engine::Sprite> sprite =
        engine::Sprite::create("Images/saiyou/saiyou_checker_" + std::to_string(picture) + ".png");
    ViewHelper::setScale(sprite, 112, 172);
    ViewHelper::setOrigin(sprite, 0, 172);
    addChild(sprite, 0, kPictureTag);
    seatPosition_ = calcPosFromIndex(indexNumber_);
    ViewHelper::setOrigin(this, seatPosition_.x, seatPosition_.y);
    return true;
}

void HireWorkerView::onFrame(unsigned) {}

engine::Vec2 HireWorkerView::calcPosFromIndex(int index) {
    // The table counts from 0 and the seats from 1, so index 1 reads kSeats[0].
    if (index < 1 || index > kSeatCount)
        return {0, 0};
    return kSeats[index - 1];
}
