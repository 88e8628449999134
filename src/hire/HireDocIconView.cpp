/*
 * Shows a form's icon on the table and ends it once the time passed to onFrame exceeds its end
 * time. The view reads no clock itself: the caller's time decides when the ending starts, and from
 * there frames are counted. In its last frame it reports to the sink first and then removes itself
 * from its parent.
 */
#include "src/hire/HireDocIconView.h"

#include <string>

#include "engine/scene/Sprite.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/ViewHelper.h"

namespace {
constexpr int kEndingFrames = 30;
}  // namespace

engine::Ref<HireDocIconView> HireDocIconView::createWithParam(const engine::Dict& params,
                                                              VeskCallBack* sink) {
    engine::Ref<HireDocIconView> view = engine::make<HireDocIconView>();
    return view->init(params, sink) ? view : nullptr;
}

bool HireDocIconView::init(const engine::Dict& params, VeskCallBack* sink) {
    ViewHelper::setContentSize(this, 50, 50);
    eventSink_ = sink;
    charaId_ = params.get("charaId").asInt();
    posIndex_ = params.get("posIndex").asInt();
    const engine::Value& end = params.get("purchaseTimeStr");
    // A parameter that is not a string gives 0, so the form ends on the first frame with a time
    // above 0.
    endTime_ = end.isString() ? VeskUtil::parseUnsigned(end.asString()) : 0;

    engine::Ref<engine::Sprite> icon = engine::Sprite::create("Images/saiyou/saiyou_doc_icon.png");
    ViewHelper::setScale(icon, 50, 50);
    ViewHelper::setOrigin(icon, 0, 50);
    addChild(icon, 0, kIconTag);
    setDocPos();
    return true;
}

// Forms step to the right per position and a line lower every ten; different students lie a
// little apart even at the same position.
void HireDocIconView::setDocPos() {
    // Position 23 of student 4 gives x = 3 * 8 - 10 + 2 = 16 and y = (13 - 2) * 4 = 44. Its
    // z-order is -44 + 1.6, cut to -42, so lower forms, and those further right in a line, lie on
    // top.
    double x = (posIndex_ % 10) * 8 - 10 + charaId_ * 0.5;
    double y = (13 - posIndex_ / 10) * 4;
    iconPosition_ = {static_cast<float>(x), static_cast<float>(y)};
    ViewHelper::setOrigin(this, iconPosition_.x, iconPosition_.y);
    setZOrder(static_cast<int>(-iconPosition_.y + 0.1 * iconPosition_.x));
}

void HireDocIconView::onFrame(unsigned now) {
    // removeFromParent may release the last other reference, so the view holds itself until the
    // end of the call.
    engine::Ref<HireDocIconView> keep(this);
    // At exactly the end time the form still waits. ending_ lets this happen once; without it each
    // later frame would restart the count.
    if (now > endTime_ && !ending_) {
        ending_ = true;
        frameCounter_ = 0;
        state_ = kEnding;
    }
    if (state_ == kEnding) {
        if (frameCounter_ == 0)
            ViewHelper::viewFade(this, 0.2f, false);
        // The counter runs from 0 to 30, which takes 31 frames. The last one falls through to the
        // report below without waiting for another frame.
        if (frameCounter_ + 1 > kEndingFrames) {
            frameCounter_ = 0;
            state_ = kReportDue;
        } else {
            ++frameCounter_;
        }
    }
    if (state_ == kReportDue) {
        if (eventSink_)
            eventSink_->eventFromView(ViewEvent::onDocSelected, keep);
        state_ = kDone;
        removeFromParent();
    }
}
