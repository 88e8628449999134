/*
 * Builds a word plate from a row of the word master and moves it through its life by counting
 * frames. init lays out the plate and picks the first state; onFrame then advances from appearing
 * to waiting, and after onPicked through picked and leaving to gone. frameCount_ is shared by the
 * states, so a change of state has to reset it. The parent hears of the pick and of the
 * disappearance by event, and can bring a word back with standAgain. initMaterialPos must set the
 * base position first, because floating, picking and returning are measured from it.
 */
#include "src/hunt/HuntMaterialView.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hunt/MaterialListTableView.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kCompanyPlate{230, 255, 255};
constexpr engine::Color3B kStudentPlate{255, 255, 230};
constexpr engine::Color3B kNewMark{0, 255, 128};
constexpr float kCharWidth = 13;
constexpr float kFloatStep = 0.05f;
constexpr float kPickRise = 20;
constexpr float kFadeSeconds = 0.2f;

// Counts characters by bytes, on the basis that kana and kanji take three each in UTF-8: 15 bytes
// make 5. An ASCII letter would count as only a third, leaving the plate too narrow.
int charCount(const std::string& line) {
    return static_cast<int>(line.size() / 3);
}

}  // namespace

engine::Ref<HuntMaterialView> HuntMaterialView::createWithParam(const engine::Dict& params,
                                                                VeskCallBack* parent) {
    engine::Ref<HuntMaterialView> view = engine::make<HuntMaterialView>();
    return view->init(params, parent) ? view : nullptr;
}

bool HuntMaterialView::init(const engine::Dict& params, VeskCallBack* parent) {
    parent_ = parent;
    materialId_ = params.get("materialId").asInt();
    targetIndex_ = params.get("targetIndex").asInt();
    isReborn_ = params.get("isReborn").asInt();
    materialCategory_ = params.get("materialCategory").asInt();
    engine::Value row = VeskGlobalData::getMaterialInfo(materialId_);
    // Without a row there is nothing to lay out; the failure makes createWithParam return null, so
    // callers must check for it.
    if (row.isNull()) {
        engine::Log::write("HuntMaterialView: no word " + std::to_string(materialId_));
        return false;
    }
    buildPlate(row);
    setName("material_" + std::to_string(materialCategory_) + "_" + std::to_string(targetIndex_));
    // A reborn word stands at full opacity at once, while other words start transparent and fade
    // in through onFrame.
    if (isReborn_ == 1) {
        state_ = kWaiting;
    } else {
        state_ = kAppearing;
        setOpacity(0);
    }
    return true;
}

void HuntMaterialView::buildPlate(const engine::Value& row) {
    // Field 3 is the length of the first line, with 0 for a word on one line. Field 4 holds the
    // red run as start-length, counted over the whole word; a missing part reads as 0 and colours
    // nothing.
    int split = VeskUtil::intFieldAt(row, 3);
    lineCount_ = split != 0 ? 2 : 1;
    engine::Array highlight = VeskUtil::splitString(VeskUtil::fieldAt(row, 4), "-");
    int start = highlight.size() > 0 ? VeskUtil::parseInt(highlight[0].asString()) : 0;
    int length = highlight.size() > 1 ? VeskUtil::parseInt(highlight[1].asString()) : 0;
    int highlightLine = 0;
    // Turns the start into a position within the second line. With a split of 3, "5-2" becomes
    // start 2 on that line and colours its letters 2 and 3. The run belongs to one line and does
    // not carry over to the other.
    if (split != 0 && start >= split) {
        highlightLine = 1;
        start -= split;
    }
    engine::Array lines = VeskUtil::separateStringByPos(VeskUtil::fieldAt(row, 2), split);
    // The split may yield a single piece even when field 3 asks for two, and lines[1] is read
    // below only if two lines are counted.
    if (lines.size() < 2)
        lineCount_ = 1;

    if (lineCount_ == 1) {
        // Five characters give a plate of 65 by 20.
        plateSize_ = {static_cast<float>(charCount(lines[0].asString())) * kCharWidth, 20};
    } else {
        // On equal lengths the second line counts; the widths are the same either way.
        int longest = std::max(charCount(lines[0].asString()), charCount(lines[1].asString()));
        // With a longest line of four characters the plate is 52 + 16 = 68 wide. The extra 16
        // makes room for the two lines being shifted 5 units to either side below.
        plateSize_ = {static_cast<float>(longest) * kCharWidth + 16, 34};
    }
    float w = plateSize_.width;
    float h = plateSize_.height;
    ViewHelper::setContentSize(this, w, h);
    setAnchorPoint({0.5f, 0.5f});

    bool company = materialCategory_ == 1;
    engine::Ref<engine::Sprite> plate =
        engine::Sprite::create(lineCount_ == 1 ? "Images/words_bg/word_bg_material_1line.png"
                                               : "Images/words_bg/word_bg_material_2line.png");
    ViewHelper::setScale(plate, w, h);
    ViewHelper::setCenterAsHalfAnchor(plate, w / 2, h / 2);
    plate->setColor(company ? kCompanyPlate : kStudentPlate);
    addChild(plate, 0, kPlateTag);

    for (int i = 0; i < lineCount_; ++i) {
        engine::Ref<engine::LabelBMFont> label =
            ViewHelper::createBMLabel(lines[static_cast<std::size_t>(i)].asString(),
                                      "app_fonts/material_font.fnt", kBlack, 0.32f);
        if (lineCount_ == 1)
            ViewHelper::setCenterAsHalfAnchor(label, w / 2, h / 2);
        else if (i == 0)
            ViewHelper::setCenterAsHalfAnchor(label, w / 2 - 5, h / 2 + 6);
        else
            ViewHelper::setCenterAsHalfAnchor(label, w / 2 + 5, h / 2 - 6);
        if (i == highlightLine) {
            // Letters start..start+length-1 (1-based) in red, as far as the line goes.
            for (int k = std::max(start, 1); k < start + length; ++k) {
                if (engine::Sprite* letter = label->letter(static_cast<std::size_t>(k - 1)))
                    letter->setColor(kRed);
            }
        }
        addChild(label, 0, i == 0 ? kFirstLineTag : kSecondLineTag);
    }

    // Decided once while the plate is built; a word that becomes held later keeps its mark.
    if (!MaterialListTableView::isMaterialHeld(materialId_)) {
        engine::Ref<engine::Sprite> mark =
            engine::Sprite::create("Images/saiyou/new_chara_found_icon.png");
        ViewHelper::setScale(mark, 20, 15);
        ViewHelper::setOrigin(mark, -8, h + 8);
        mark->setColor(kNewMark);
        addChild(mark, 0, kNewMarkTag);
    }
}

void HuntMaterialView::initMaterialPos(engine::Vec2 position) {
    basePosition_ = position;
    setAnchorPoint({0.5f, 0.5f});
    placeAt(position);
    // Words lower on the screen are drawn in front: y 100 gives order -100, above the -200 of y
    // 200. It is set only here, so floating does not change the order.
    setZOrder(static_cast<int>(-position.y));
}

void HuntMaterialView::placeAt(engine::Vec2 design) {
    setPosition(DesignSpace::toPoints(design));
}

void HuntMaterialView::onFrame(unsigned) {
    switch (state_) {
        case kAppearing:
            // The counter at 0 marks the first frame of the state, so the fade is started once and
            // not again on each frame.
            if (frameCount_ == 0) {
                setOpacity(0);
                ViewHelper::viewFade(this, kFadeSeconds, true);
            }
            if (++frameCount_ >= kAppearFrames) {
                state_ = kWaiting;
                frameCount_ = 0;
            }
            break;
        case kWaiting:
            floatStep();
            break;
        case kPicked: {
            // The rise is measured from the base position, not from the current float: a word
            // based at y 200 and floating at 203 still ends at 220.
            engine::Vec2 to = DesignSpace::toPoints({basePosition_.x, basePosition_.y + kPickRise});
            runAction(engine::Spawn::create({engine::FadeTo::create(kFadeSeconds, 0),
                                             engine::MoveTo::create(kFadeSeconds, to)}));
            state_ = kLeaving;
            frameCount_ = 0;
            break;
        }
        case kLeaving: {
            // The scene may drop the word when it hears either event.
            engine::Ref<HuntMaterialView> keep(this);
            // Sent on the first leaving frame, one frame after the fade and rise have started. The
            // disappearance follows once the counter passes kLeaveFrames, and kGone then does
            // nothing more.
            if (frameCount_ == 0 && parent_)
                parent_->eventFromView(ViewEvent::onHuntMaterialPicked, keep);
            if (++frameCount_ > kLeaveFrames) {
                state_ = kGone;
                if (parent_)
                    parent_->eventFromView(ViewEvent::onHuntMaterialDisappear, keep);
            }
            break;
        }
        default:
            break;
    }
}

void HuntMaterialView::floatStep() {
    // Sixty steps of 0.05 lift the word by 3 units and the next sixty bring it down; in any frames
    // left in the cycle it rests.
    if (frameCount_ < 60)
        floatOffset_.y += kFloatStep;
    else if (frameCount_ < 120)
        floatOffset_.y -= kFloatStep;
    placeAt(basePosition_ + floatOffset_);
    if (++frameCount_ >= kFloatCycleFrames) {
        frameCount_ = 0;
        // Clearing the offset drops the rounding error of the repeated additions, which would
        // otherwise build up from cycle to cycle.
        floatOffset_ = {};
    }
}

void HuntMaterialView::standAgain() {
    // A fade or rise still running would go on changing the opacity and position restored below,
    // so it is stopped first.
    stopAllActions();
    setOpacity(255);
    floatOffset_ = {};
    placeAt(basePosition_);
    frameCount_ = 0;
    state_ = kWaiting;
}

bool HuntMaterialView::onPicked() {
    // Refuses words that are still appearing or already picked, so a second touch cannot start the
    // leaving again. The caller learns from the result whether the pick counted; the movement
    // begins at the next onFrame.
    if (state_ != kWaiting)
        return false;
    state_ = kPicked;
    frameCount_ = 0;
    return true;
}
