/*
 * Runs a floor student as a small state machine that onFrame advances: fading in, idle, picked,
 * leaving, gone. onPicked moves an idle student to picked, the next frame starts the leaving
 * animation, and the frames after it are counted to time the two messages to the sink. standAgain
 * leads back to idle. The states share frameCounter_, so a change of state has to leave it at 0
 * for the next one.
 */
#include "src/hire/HireCharaView.h"

#include <string>

#include "engine/action/Actions.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr int kFadeInFrames = 12;
constexpr int kLeavingFrames = 25;
constexpr int kGrowFrames = 60;
constexpr int kRestFrames = 30;

int charaState(int charaId) {
    return VeskGlobalData::getCharaState(charaId);
}

// The hire value's colour grows warmer with the value.
engine::Color3B valueColor(int value) {
    // Each limit belongs to the lower band: 299 takes the first colour and 300 the second. Zero
    // and negative values take the first as well, and 3000 and above the last.
    if (value <= 299)
        return {128, 128, 255};
    if (value <= 799)
        return {128, 255, 255};
    if (value <= 1499)
        return {128, 255, 100};
    if (value <= 2999)
        return {255, 255, 128};
    return {255, 255, 255};
}

}  // namespace

engine::Ref<HireCharaView> HireCharaView::createWithParam(const engine::Dict& params,
                                                          VeskCallBack* sink) {
    engine::Ref<HireCharaView> view = engine::make<HireCharaView>();
    return view->init(params, sink) ? view : nullptr;
}

bool HireCharaView::init(const engine::Dict& params, VeskCallBack* sink) {
    ViewHelper::setContentSize(this, viewSize_.width, viewSize_.height);
    setAnchorPoint({0.5f, 0.5f});
    // A plain pointer that does not own the sink, so the sink must stay alive as long as this view
    // gets frames.
    eventSink_ = sink;
    charaId_ = params.get("charaId").asInt();
    slot_ = params.get("charaIndexNumber").asInt();
    isReborn_ = params.get("isReborn").asInt();
    isNew_ = false;
    setName("chara" + std::to_string(slot_));

    addPieces();
    setCharaPos();
    if (charaState(charaId_) == 1) {
        engine::Ref<engine::Sprite> mark =
            engine::Sprite::create("Images/saiyou/new_chara_found_icon.png");
        ViewHelper::setScale(mark, 40, 30);
        ViewHelper::setOrigin(mark, 40, 150);
        addChild(mark, 0, kNewMarkTag);
        isNew_ = true;
    }
    // A restored student skips the fade and breathes from its first frame. Any other starts
    // transparent, so it does not flash up before the fade begins.
    if (isReborn_) {
        setOpacity(255);
        state_ = kIdle;
    } else {
        setOpacity(0);
        state_ = kFadingIn;
    }
    return true;
}

void HireCharaView::addPieces() {
    engine::Value row = VeskGlobalData::getCharaInfo(charaId_);

    engine::Ref<engine::Sprite> shadow = engine::Sprite::create("Images/util/common_shadow.png");
    ViewHelper::setScale(shadow, 120, 40.5f);
    shadow->setAnchorPoint({0.5f, 0.5f});
    ViewHelper::setOriginWithOutAnchor(shadow, 75, 9);
    addChild(shadow, 0, kShadowTag);

    engine::Ref<engine::Sprite> picture =
        engine::Sprite::create("Images/charas/c_" + VeskUtil::fieldAt(row, 4) + ".png");
    picture->setAnchorPoint({0.5f, 0.5f});
    ViewHelper::setScale(picture, 150, 150);
    ViewHelper::setOriginWithOutAnchor(picture, 75, 75);
    addChild(picture, 0, kPictureTag);

    int value = VeskUtil::intFieldAt(row, 5);
    engine::Ref<engine::LabelBMFont> label = ViewHelper::createBMLabel(
        "+" + std::to_string(value), "app_fonts/score_font.fnt", valueColor(value), 1.4f);
    label->setAnchorPoint({0.5f, 0.5f});
    ViewHelper::setOriginWithOutAnchor(label, 75, 75);
    // Stays hidden until startLeaving shows it.
    label->setVisible(false);
    addChild(label, 0, kValueTag);

    // Read after setScale, so it is the scale at which the picture is 150 x 150. The step is a
    // fraction of it: 60 steps of 0.0006 make the picture 3.6 percent larger, for example from 0.5
    // to 0.518.
    baseScale_ = currentScale_ = picture->scale();
    scaleStep_ = baseScale_ * 0.0006f;
}

// Slots count from 1 in rows of five, and columns 2 and 4 stand 15 lower, half the distance
// between rows. Slot 1 is at (40, 420), slot 7 in column 2 of the second row at (100, 375), and
// slot 33 at (160, 240).
engine::Vec2 HireCharaView::floorPositionOfSlot(int slot) {
    int column = slot % 5 == 0 ? 5 : slot % 5;
    int row = (slot - 1) / 5;
    float x = 40.0f + 60.0f * static_cast<float>(column - 1);
    float y = 255.0f + (column == 2 || column == 4 ? 150.0f : 165.0f) - 30.0f * row;
    return {x, y};
}

void HireCharaView::setCharaPos() {
    floorPosition_ = floorPositionOfSlot(slot_);
    ViewHelper::setOriginWithOutAnchor(this, floorPosition_.x, floorPosition_.y);
    // Students lower on the screen stand in front.
    setZOrder(static_cast<int>(-floorPosition_.y));
}

void HireCharaView::onFrame(unsigned) {
    switch (state_) {
        case kFadingIn:
            // The counter is 0 only on the first frame, so the fade is started once. On the 12th
            // frame the student turns idle with the counter back at 0, which breathe needs to
            // begin a cycle.
            if (frameCounter_ == 0) {
                setOpacity(0);
                ViewHelper::viewFade(this, 0.2f, true);
            }
            if (++frameCounter_ >= kFadeInFrames) {
                state_ = kIdle;
                frameCounter_ = 0;
            }
            break;
        case kIdle:
            breathe();
            break;
        case kPicked:
            startLeaving();
            break;
        case kLeaving: {
            // The sink may drop its reference to the view while handling a message; this one keeps
            // the view alive to the end of the case.
            engine::Ref<HireCharaView> keep(this);
            ++frameCounter_;
            if (frameCounter_ == 1 && eventSink_)
                eventSink_->eventFromView(ViewEvent::onCharaPicked, keep);
            // The counter is read again after the first message. If the sink answers that message
            // with standAgain, the counter is 0 here and the student stays idle.
            if (frameCounter_ >= kLeavingFrames) {
                frameCounter_ = 0;
                // Set before the message goes out, so that later frames do nothing and the message
                // is sent once.
                state_ = kGone;
                if (eventSink_)
                    eventSink_->eventFromView(ViewEvent::onCharaDisappear, keep);
            }
            break;
        }
        default:
            break;
    }
}

// Grows for a second, shrinks for a second, rests half a second at its own size.
void HireCharaView::breathe() {
    // frameCounter_ marks the phase: 0 starts a cycle, 1 covers the growing and shrinking, and 2
    // to 30 count the rest. idleFrame_ counts the frames of the cycle, 150 in all: 60 up, 60 down
    // and 30 at rest.
    if (frameCounter_ == 0) {
        frameCounter_ = 1;
        idleFrame_ = 0;
        currentScale_ = baseScale_;
    }
    if (idleFrame_ < kGrowFrames) {
        currentScale_ += scaleStep_;
    } else if (idleFrame_ < 2 * kGrowFrames) {
        currentScale_ -= scaleStep_;
    } else if (frameCounter_ == 1) {
        // Set back exactly, since adding and subtracting the step 60 times can leave a small
        // rounding error.
        currentScale_ = baseScale_;
        frameCounter_ = 2;
    } else if (frameCounter_ + 1 > kRestFrames) {
        frameCounter_ = 0;
        idleFrame_ = 0;
    } else {
        ++frameCounter_;
    }
    if (engine::Node* picture = childByTag(kPictureTag))
        picture->setScale(currentScale_);
    ++idleFrame_;
}

void HireCharaView::startLeaving() {
    // The value starts from opacity 0, appears in 0.2 seconds, holds for 0.4 and fades in 0.1,
    // while it rises by 30 during the first 0.5.
    if (engine::Node* label = childByTag(kValueTag)) {
        label->setVisible(true);
        label->setOpacity(0);
        label->runAction(
            engine::Spawn::create({engine::Sequence::create({engine::FadeTo::create(0.2, 255),
                                                             engine::DelayTime::create(0.4),
                                                             engine::FadeTo::create(0.1, 0)}),
                                   engine::MoveTo::create(0.5, ViewHelper::getScalePos(75, 105))}));
    }
    // The new mark exists only on a student found for the first time, hence the check on each
    // piece.
    for (int tag : {kShadowTag, kNewMarkTag}) {
        if (engine::Node* piece = childByTag(tag))
            ViewHelper::viewFade(piece, 0.2f, false);
    }
    if (engine::Node* picture = childByTag(kPictureTag)) {
        picture->runAction(
            engine::Spawn::create({engine::FadeTo::create(0.3, 0),
                                   engine::MoveTo::create(0.3, ViewHelper::getScalePos(75, 95))}));
    }
    // The count starts afresh here, so the sink hears of the pick on the frame after this one.
    frameCounter_ = 0;
    state_ = kLeaving;
}

void HireCharaView::standAgain() {
    for (int tag : {kShadowTag, kPictureTag, kNewMarkTag, kValueTag}) {
        if (engine::Node* piece = childByTag(tag)) {
            // The fades and moves must stop before the pieces are reset, or they would go on
            // changing the opacity and position set here.
            piece->stopAllActions();
            piece->setOpacity(255);
        }
    }
    // Undoes the lift of startLeaving, which raises the picture towards 95 and the value towards
    // 105.
    if (engine::Node* picture = childByTag(kPictureTag))
        ViewHelper::setOriginWithOutAnchor(picture, 75, 75);
    if (engine::Node* label = childByTag(kValueTag)) {
        label->setVisible(false);
        ViewHelper::setOriginWithOutAnchor(label, 75, 75);
    }
    frameCounter_ = 0;
    state_ = kIdle;
}

bool HireCharaView::onPicked() {
    // Refuses a student that is still fading in, already picked or leaving, so one student cannot
    // be picked twice in a row.
    if (state_ != kIdle)
        return false;
    state_ = kPicked;
    frameCounter_ = 0;
    // Another copy of this student was hired first: this one is no longer a first hire.
    if (isNew_ && charaState(charaId_) == 2)
        isNew_ = false;
    return true;
}
