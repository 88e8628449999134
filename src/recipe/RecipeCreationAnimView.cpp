/*
 * Plays the creation as a state machine driven by mainLoop, one step a frame. init builds the
 * nodes, hidden or transparent, and works out beforehand what a failure will need to say; then the
 * phases run from fade-in through work to success, or to failure and its wait, and end in finish.
 * Times are counted in frames by three separate counters, while fades and moves run as actions in
 * seconds. The sink hears once when the work ends and once more with the outcome when the view
 * closes.
 */
#include "src/recipe/RecipeCreationAnimView.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/action/Actions.h"
#include "engine/core/Director.h"
#include "src/core/DesignSpace.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/recipe/RecipeBackdrop.h"
#include "src/recipe/RecipeMatch.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kWhitePoly = "Images/util/simple_white_poly.png";
constexpr const char* kWorkingBg = "Images/recipe/recipe_creation_working_bg.png";
constexpr const char* kWorkingMsg = "Images/recipe/recipe_creation_working_msg.png";
constexpr const char* kFailedImage = "Images/recipe/recipe_creation_failed_image.png";
constexpr const char* kFailedDetail = "Images/recipe/recipe_creation_failed_image_detail.png";
constexpr const char* kWorkingSound = "Sounds/se_recipe_creationg.mp3";
constexpr const char* kSuccessSound = "Sounds/se_recipe_success.mp3";
constexpr const char* kFailSound = "Sounds/se_recipe_fail.mp3";
constexpr engine::Color3B kPink{255, 200, 200};
constexpr engine::Color3B kBlack{0, 0, 0};
// The pink board the words float on, and how they are set on it.
constexpr float kBoardLeft = 25;
// The board's upper edge: it reaches down from here to 220, as positions set by setOrigin name the
// upper left corner.
constexpr float kBoardTop = 420;
constexpr float kBoardWidth = 280;
constexpr float kBoardHeight = 200;
constexpr float kBoardPadding = 8;
constexpr float kLabelSize = 15;
constexpr float kRowStep = 26;
constexpr float kGap = 8;
// Random play of 0 to 11 units, added at the start of a row and between two labels.
constexpr int kPlay = 12;
constexpr float kMsgHeight = 35;
constexpr float kMsgStartWidth = 135;
// This frame and the next two are counted by workFrames_, from the start of the work and not of
// the view. The work thus goes on for 30 frames after the flash begins, with the success sound 10
// frames into it.
constexpr int kFlashFrame = 120;
constexpr int kSuccessSoundFrame = 130;
constexpr int kWorkEndFrame = 150;
constexpr int kFailureFrames = 60;
// Twice the plain wait, as a second picture slides in and has to be read too.
constexpr int kMissingWordFailureFrames = 120;
constexpr int kFailureFlashOpacity = 160;
constexpr engine::Color3B kNoteColor{120, 30, 30};
constexpr float kNoteY = 368;

}  // namespace

// Gives null if init reports a failure.
engine::Ref<RecipeCreationAnimView> RecipeCreationAnimView::create(const engine::Dict& params,
                                                                   VeskCallBack* sink) {
    engine::Ref<RecipeCreationAnimView> view = engine::make<RecipeCreationAnimView>();
    return view->init(params, sink) ? view : nullptr;
}

RecipeCreationAnimView::RecipeCreationAnimView() : ModalView(kTouchPriority) {}

// The three lists of numbers and phrases may be absent: a value that is no array counts as an
// empty one. missingWord_ and rightPlaces_ are settled here once and only read later, by the
// failure.
bool RecipeCreationAnimView::init(const engine::Dict& params, VeskCallBack* sink) {
    sink_ = sink;
    resultObjId_ = params.get("resultObjId").asInt();
    const engine::Value& ids = params.get("materialIds");
    const engine::Value& phrases = params.get("hintStrList");
    engine::Array texts = listTexts(ids.isArray() ? ids.asArray() : engine::Array{},
                                    phrases.isArray() ? phrases.asArray() : engine::Array{});
    missingWord_ = isAnyWordNeverHeld(params.get("targetRecipeId").asInt());
    // Field 8 of the student's entry is the recipe, word ids joined by "+"; the chosen words are
    // compared with it by place, so the order of "materialIds" matters.
    rightPlaces_ = RecipeMatch::rightPlaces(
        params.get("materialIds").isArray() ? params.get("materialIds").asArray() : engine::Array{},
        VeskUtil::fieldAt(VeskGlobalData::getCharaInfo(params.get("targetRecipeId").asInt()), 8));

    engine::Ref<engine::Sprite> board = engine::Sprite::create(kWhitePoly);
    ViewHelper::setScale(board, kBoardWidth, kBoardHeight);
    ViewHelper::setOrigin(board, kBoardLeft, kBoardTop);
    board->setColor(kPink);
    board->setVisible(false);
    addChild(board);
    pinkBoard_ = board.get();

    addLabels(texts);

    engine::Ref<engine::Sprite> veil = engine::Sprite::create(kWorkingBg);
    ViewHelper::setScale(veil, 320, 568);
    ViewHelper::setOrigin(veil, 0, 568);
    addChild(veil);
    workingBg_ = veil.get();
    workingBand_ = ViewHelper::addBackgroundTopBand(this, kWorkingBg);

    engine::Ref<engine::Sprite> message = engine::Sprite::create(kWorkingMsg);
    ViewHelper::setScale(message, 215, kMsgHeight);
    addChild(message);
    workingMsg_ = message.get();
    // Must be read before the first call of showWorkingMessageWidth, which cuts the rectangle;
    // afterwards it would give the width of the cut part.
    msgPixelWidth_ = message->textureRect().size.width;
    showWorkingMessageWidth(kMsgStartWidth);
    ViewHelper::setCenter(message, 160, 460);

    // The flash covers the whole screen, however tall.
    float top = ViewHelper::backgroundCoverHeight();
    engine::Ref<engine::Sprite> flash = engine::Sprite::create(kWhitePoly);
    ViewHelper::setScale(flash, 320, top);
    ViewHelper::setOrigin(flash, 0, top);
    flash->setVisible(false);
    addChild(flash);
    whiteFlash_ = flash.get();

    // The view starts transparent and mainLoop fades it in from the tenth frame.
    setOpacity(0);
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });
    return true;
}

// Two texts for each word, then the phrases: 4 words and 3 phrases give 11. As addLabels stops at
// kMaxLabels, it is the last phrases that fall away when there are too many.
engine::Array RecipeCreationAnimView::listTexts(const engine::Array& materialIds,
                                                const engine::Array& hintStrList) {
    engine::Array texts;
    for (const engine::Value& id : materialIds) {
        engine::Value word = VeskGlobalData::getMaterialInfo(id.asInt());
        texts.emplace_back(VeskUtil::fieldAt(word, 1));
        texts.emplace_back(VeskUtil::fieldAt(word, 2));
    }
    for (const engine::Value& phrase : hintStrList)
        texts.push_back(phrase);
    return texts;
}

// Looks at the words the recipe wants, not at those the player chose. Each word has its own
// numbered key in the saved settings.
bool RecipeCreationAnimView::isAnyWordNeverHeld(int targetRecipeId) {
    std::string recipe = VeskUtil::fieldAt(VeskGlobalData::getCharaInfo(targetRecipeId), 8);
    for (const engine::Value& id : VeskUtil::splitString(recipe, "+")) {
        std::string key =
            VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, VeskUtil::parseInt(id.asString()));
        // Null means that nothing was ever stored for the word; a stored 0 is a value and counts
        // as held.
        if (VeskUtil::getValueFromUserDetaul(key, VeskUtil::kIntValue).isNull())
            return true;
    }
    return false;
}

// The words float on the pink board in rows, each row filled from the left with a little play,
// so that none runs past the board's edge or lies on another.
void RecipeCreationAnimView::addLabels(const engine::Array& texts) {
    std::size_t count = std::min<std::size_t>(texts.size(), kMaxLabels);
    float top = kBoardTop - kBoardPadding;
    // Rows start between 33 and 44: the board's edge at 25, the padding of 8 and the play.
    float x = kBoardLeft + kBoardPadding + static_cast<float>(lrand48() % kPlay);
    for (std::size_t i = 0; i < count; ++i) {
        auto size = static_cast<float>(kLabelSize + lrand48() % 3);
        engine::Ref<engine::Label> label =
            ViewHelper::createTextLabel(texts[i].asString(), 1, kBlack, size);
        float room = kBoardWidth - 2 * kBoardPadding;
        // The label measures itself in scaled units, while the board is laid out in design units.
        float width = label->contentSize().width / DesignSpace::scale();
        // The room is 280 - 16 = 264. A label 330 wide is shrunk to 264 / 330 = 0.8 of its size
        // and then counts as 264.
        if (width > room) {
            label->setScale(room / width);
            width = room;
        }
        // The right limit is 25 + 280 - 8 = 297. A label 110 wide at x 200 would end at 310, so it
        // opens a new row 26 units lower.
        if (x + width > kBoardLeft + kBoardWidth - kBoardPadding) {
            top -= kRowStep;
            x = kBoardLeft + kBoardPadding + static_cast<float>(lrand48() % kPlay);
        }
        label->setVisible(false);
        ViewHelper::setOrigin(label, x, top);
        addChild(label);
        // A plain pointer: the view's child list keeps the label alive, which is why showFailure
        // empties this vector when it removes them.
        labels_.push_back(label.get());
        x += width + kGap + static_cast<float>(lrand48() % kPlay);
    }
}

// Shows the leftmost part of the working message; the picture has no more than its own width.
void RecipeCreationAnimView::showWorkingMessageWidth(float width) {
    float toPixels = VeskGlobalData::sharedManager()->screenScale *
                     engine::Director::shared().contentScaleFactor();
    // The picture is cropped, not squeezed, so the dots at its right end appear one after another.
    // Without the cap, a request such as 220 for a message 215 wide would reach past the picture.
    workingMsg_->setTextureRect(
        {{0, 0}, {std::min(width * toPixels, msgPixelWidth_), kMsgHeight * toPixels}});
}

// Frames are counted and the elapsed time is ignored, so a slower frame rate stretches the whole
// show. In kDone nothing happens any more while the view closes.
void RecipeCreationAnimView::mainLoop(float) {
    switch (phase_) {
        case kFadeIn:
            ++frameCount_;
            if (frameCount_ == 10) {
                ViewHelper::viewFade(this, 0.2f, true);
            } else if (frameCount_ == 20) {
                // frameCount_ is not reset here: it goes into the work at 20.
                phase_ = kWorking;
                pinkBoard_->setVisible(true);
                pinkBoard_->setOpacity(0);
                ViewHelper::viewFade(pinkBoard_, 0.2f, true);
                VeskSoundManager::playGlobalSoundDirectly(kWorkingSound);
            }
            break;
        case kWorking:
            stepWorking();
            break;
        case kSuccess:
            finish(ViewEvent::onFinishCreationAnimAsSuccess);
            break;
        case kFailure:
            showFailure();
            break;
        case kFailureWait:
            ++frameCount_;
            // The count starts at 0 in showFailure, so this is met exactly once.
            if (frameCount_ == (missingWord_ ? kMissingWordFailureFrames : kFailureFrames))
                finish(ViewEvent::onFinishCreationAnimAsFailed);
            break;
        default:
            break;
    }
}

// One frame of work with three independent rhythms: dotCount_ repeats every 40 frames for the
// message, frameCount_ brings a label every 8, and workFrames_ times the ending.
void RecipeCreationAnimView::stepWorking() {
    ++dotCount_;
    ++frameCount_;
    ++workFrames_;
    if (dotCount_ == 10 || dotCount_ == 20 || dotCount_ == 30) {
        // The opening width of 135 is seen only before the first step. At 40 the click sounds
        // without a new width, and the next round begins again at 160.
        showWorkingMessageWidth(dotCount_ == 10 ? 160.0f : dotCount_ == 20 ? 185.0f : 220.0f);
        VeskSoundManager::playCommandButtonSound();
    } else if (dotCount_ == 40) {
        VeskSoundManager::playCommandButtonSound();
        dotCount_ = 0;
    }
    // As the count enters at 20, the first label comes at 24, the fourth frame of the work, and
    // the next at 32.
    if (frameCount_ % 8 == 0) {
        if (labelIndex_ < static_cast<int>(labels_.size())) {
            engine::Label* label = labels_[static_cast<std::size_t>(labelIndex_)];
            // The view's own fade-in reached the hidden labels too: each one starts unseen.
            label->setVisible(true);
            label->setOpacity(0);
            labelAppearAnim(label);
            ++labelIndex_;
        } else {
            // After the last label one turn passes without any, then the round starts over. With
            // 10 labels the eleventh turn only resets the index; with no labels every turn does.
            labelIndex_ = 0;
        }
    }
    if (workFrames_ == kFlashFrame) {
        whiteFlash_->setVisible(true);
        whiteFlash_->setOpacity(0);
        ViewHelper::viewFade(whiteFlash_, 0.4f, true);
    } else if (workFrames_ == kSuccessSoundFrame && resultObjId_ != 0) {
        // Only a success has a sound here; a failure has its own in showFailure.
        VeskSoundManager::playGlobalSoundDirectly(kSuccessSound);
    } else if (workFrames_ == kWorkEndFrame) {
        workFrames_ = 0;
        // The phase is set before the sink is told, so phase() already gives the outcome during
        // that call. The outcome itself is played from the next frame on.
        phase_ = resultObjId_ != 0 ? kSuccess : kFailure;
        tellSink(ViewEvent::onFinishCreationAnimStart);
    }
}

// Waits 0.15 to 0.35 seconds, in steps of 0.05, so that neighbours do not keep time; then fades
// in, holds and fades out in half a second. The label ends transparent but still visible, ready
// for the next round.
void RecipeCreationAnimView::labelAppearAnim(engine::Node* node) {
    float wait = 0.15f + 0.05f * static_cast<float>(lrand48() % 5);
    node->runAction(engine::Sequence::create(
        {engine::DelayTime::create(wait), engine::FadeTo::create(0.2f, 255),
         engine::DelayTime::create(0.1f), engine::FadeTo::create(0.2f, 0)}));
}

// Clears the work away and puts up the failed paper. The pointers are emptied along with the
// nodes, as they do not own them and must not be used after the removal.
void RecipeCreationAnimView::showFailure() {
    for (engine::Node* node :
         {static_cast<engine::Node*>(workingBg_), static_cast<engine::Node*>(workingMsg_),
          static_cast<engine::Node*>(pinkBoard_)})
        removeChild(node);
    for (engine::Label* label : labels_)
        removeChild(label);
    workingBg_ = workingMsg_ = pinkBoard_ = nullptr;
    workingBand_ = nullptr;
    labels_.clear();
    // A fade still running would go on changing the opacity and override the half-transparent
    // white set next.
    whiteFlash_->stopAllActions();
    whiteFlash_->setOpacity(kFailureFlashOpacity);

    engine::Ref<engine::Sprite> picture = engine::Sprite::create(kFailedImage);
    ViewHelper::setScale(picture, 320, 320);
    ViewHelper::setOrigin(picture, 0, 450);
    addChild(picture);
    if (missingWord_) {
        engine::Ref<engine::Sprite> note = engine::Sprite::create(kFailedDetail);
        ViewHelper::setScale(note, 182, 112);
        // Starts far outside the left edge, from where the move brings it to x 0.
        ViewHelper::setOrigin(note, -500, 170);
        engine::Vec2 target = ViewHelper::getScalePos(0, 170);
        ViewHelper::viewMoveAfterWait(note, 0.3f, 0.2f, target.x, target.y);
        addChild(note);
    }
    addFailureNote();
    VeskSoundManager::playGlobalSoundDirectly(kFailSound);
    // The wait needs its own count from 0, since the fade-in and the work have already carried
    // this one past both limits.
    frameCount_ = 0;
    phase_ = kFailureWait;
}

// The words are spent either way; on the failed paper, above its cross, a note says how near
// the try came.
void RecipeCreationAnimView::addFailureNote() {
    engine::Ref<engine::Label> note =
        ViewHelper::createTextLabel(RecipeMatch::failureNote(rightPlaces_), 1, kNoteColor, 12);
    note->setAlignment(engine::TextAlign::Center);
    note->setName("creationFailureNote");
    ViewHelper::setCenter(note, 160, kNoteY);
    addChild(note);
}

// kDone is set first, so that mainLoop cannot call this again while the view closes. The sink
// hears the event from the closing callback and not before.
void RecipeCreationAnimView::finish(const char* event) {
    phase_ = kDone;
    closeView([this, event] { tellSink(event); });
}
