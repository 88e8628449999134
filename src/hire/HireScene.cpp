/*
 * Runs the hiring floor, where a form put on the table turns into a student, and a touched student
 * is hired for pay. Two saved lists hold the truth and the views are rebuilt from them:
 * execPutHireDoc saves a form, onDocSelected queues its student, placeStudent moves the entry to
 * the floor list, and onHire removes it. Each such step is one save batch, and its views follow
 * only when the batch is kept. mainLoop drives forms, staff and students; floorPaused_ stops both
 * it and touches while the list or a résumé is open.
 */
#include "src/hire/HireScene.h"

#include <cstdlib>
#include <vector>

#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/AppConfig.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "src/bridge/VeskWebView.h"
#include "src/core/DesignSpace.h"
#include "src/core/SavedKeys.h"
#include "src/core/SkippedEntryLog.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hire/CharaDetailView.h"
#include "src/hire/HireCharaView.h"
#include "src/hire/HireDocIconView.h"
#include "src/hire/HireListTableView.h"
#include "src/hire/HireWorkerView.h"
#include "src/hire/MyAdButton.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/BusinessCardWindow.h"
#include "src/ui/CelebrationBurst.h"
#include "src/ui/CommonDialogView.h"
#include "src/ui/CountdownPlate.h"
#include "src/ui/CurrentMoneyView.h"
#include "src/ui/ViewHelper.h"

namespace {

using engine::Array;
using engine::Dict;
using engine::Ref;
using engine::Value;

// A student whose saved state is at or above this counts as hired; lower states still hold a
// company's group back.
constexpr int kHiredState = 2;
constexpr int kCompanyCount = 8;
// Company states only grow: 0 is locked, 1 is unlocked, then these two values mark a finished
// group. Their order matters, because calcCompanyUpdate compares them with >=.
constexpr int kGroupOneDone = 5;
constexpr int kGroupTwoDone = 9;
// Given to the boost dialog when it opens and handed back in its button event, so eventFromView
// can tell that dialog's right button from another's.
constexpr int kBoostDialogType = 2;
// In seconds. It is both the limit in runningSelections and the lead passed to the forms' frames
// in execHireBoost, so a form counted as running is one the card ends.
constexpr uint32_t kBoostLead = 3600;
constexpr int kMostOnFloorBeforeList = 30;
constexpr float kTutorialDelay = 0.35f;
constexpr const char* kOfficePicture = "Images/saiyou/saiyou_bg.png";
// A student answers a touch within 150 x 150 design points around its floor position.
constexpr float kHitHalf = 75;
// The top-left corner of the countdown plate, just above the forms under selection.
constexpr engine::Vec2 kCountdownOrigin{228, 206};

constexpr const char* kPutSound = "Sounds/se_put_doc.mp3";
constexpr const char* kPickSound = "Sounds/se_pick_material.mp3";
constexpr const char* kCheerSound = "Sounds/se_joy_cheer.mp3";
constexpr const char* kCheckBoxOff = "Images/common/boost_checkbox_cut_off.png";
constexpr const char* kCheckBoxOn = "Images/common/boost_checkbox_cut_on.png";

// What the staff mutter once forms were put on the table.
constexpr const char* kStaffPhrases[] = {
    "どんな子が\n来るかなぁ…",
    "優秀な学生が\n欲しいな…",
    "期待を\nしてるぞ！",
    "この条件は\nどうだろうか？",
    "大物が来る\n予感…",
    "…採用とか\n面倒くせえ",
    "ESコピペは\n許さない…!",
    "あぁ…\n責任重大…",
    "個性ある子が\n来て欲しいな…",
    "元気な学生が\n来て欲しいな…",
    "さぁ採用が\n楽しみだ…",
    "面倒な奴が\n来ませんように…",
    "この条件で\n来るだろうか…",
    "将来を担う\n人材を…",
    "圧迫面接\nしてやるよ…",
    "採用する側も\n辛いんだよ…",
    "お祈りメール\n考えなきゃ…",
    "通常業務と\n採用の同時進行\nやめようよ",
    "ヤバイ新卒の方が\n優秀じゃねーか…",
    "面白い子が\n来そうな気が…",
    "学歴フィルターを\n発動すべきか…",
    "人を見るって\n難しいな…",
    "さて、\nお仕事お仕事♪",
    "昨日のアイツ…\n内定辞退\nしやがった…",
    "ヤバイ…新卒の\n元気さが眩しい…",
    "内定辞退は\nマジ勘弁…",
};
// Taken from the array itself, so adding or removing a phrase needs no other change.
constexpr int kPhraseCount = sizeof(kStaffPhrases) / sizeof(kStaffPhrases[0]);

int savedInt(const std::string& key) {
    return VeskUtil::getIntValueUserDefault(key);
}

void saveInt(const std::string& key, int value) {
    VeskUtil::setValueToUserDefault(key, value, VeskUtil::kIntValue);
}

std::string charaStateKey(int charaId) {
    return VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, charaId);
}

std::string companyStateKey(int company) {
    return VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, company);
}

Ref<engine::LayerColor> clearLayer(float width, float height) {
    engine::Vec2 size = ViewHelper::getScalePos(width, height);
    return engine::LayerColor::create({0, 0, 0, 0}, size.x, size.y);
}

// Fades in, stays, fades out.
Ref<engine::Action> showThenHide(float fadeIn, float stay, float fadeOut) {
    // The sequence fades from whatever opacity the node has, so callers set it to 0 first.
    return engine::Sequence::create({engine::FadeTo::create(fadeIn, 255),
                                     engine::DelayTime::create(stay),
                                     engine::FadeTo::create(fadeOut, 0)});
}

// The children of a node, held, so that they may leave it while they are called.
std::vector<Ref<engine::Node>> heldChildren(engine::Node* node) {
    // A missing layer gives an empty list, so callers can loop over getObject's result without
    // checking it.
    if (!node)
        return {};
    return {node->children().begin(), node->children().end()};
}

}  // namespace

Ref<HireScene> HireScene::create() {
    return engine::make<HireScene>();
}

// The order of the steps matters: the forms' and students' layers must exist before restoreFloor,
// because createSelectionDoc and createChara look them up by name and add nothing when the layer
// is absent.
bool HireScene::init(VeskCallBack* parent) {
    VeskGlobalData::sharedManager();
    if (!BaseScene::init(parent))
        return false;
    setTouchEnabled(true);
    addObject("bgSprite", createSimpleImage(kOfficePicture, {0, 568}, {320, 568}, true));
    // The bands beside a wide window's design leave out the clock and the notice between the
    // windows.
    ViewHelper::addBackgroundTopBand(this, {kOfficePicture,
                                            ViewHelper::kBackgroundHeight,
                                            ViewHelper::kBackgroundHeight,
                                            {0, 140},
                                            {180, 320}});
    addFloorLayers();
    addStaff();
    addCounters();
    restoreFloor();
    Ref<MyAdButton> adButton = MyAdButton::create({}, this);
    addChild(adButton);
    addObject("myAdButton", adButton);
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });
    // An empty holder for the résumé. It is added after the floor, the staff and the counters, so
    // what it holds is drawn over them.
    Ref<engine::Layer> secondView = engine::Layer::create();
    secondView->setContentSize({0, 0});
    addChild(secondView);
    addObject("secondView", secondView);
    if (VeskGlobalData::getTutorialState(12) != 0)
        sendToParent(ViewEvent::onTutorialEvent, 14);
    else
        sendToParent(ViewEvent::onDialogMsg, 13);
    drawReviewDialog();
    return true;
}

void HireScene::addFloorLayers() {
    Ref<engine::LayerColor> charaLayer = clearLayer(320, 480);
    addChild(charaLayer);
    addObject("charaLayer", charaLayer);
    // Added after the students' layer, so the table covers the lower part of those who stand
    // behind it; the forms' layer comes later still and lies on top.
    addObject("tableSprite",
              createSimpleImage("Images/saiyou/saiyou_table.png", {0, 210}, {320, 210}, true));
}

void HireScene::addStaff() {
    staffCount_ = VeskGlobalData::checkArchive(1);
    Ref<engine::LayerColor> docLayer = clearLayer(100, 32);
    docLayer->setPosition(ViewHelper::getScalePos(220, 135));
    addChild(docLayer);
    addObject("docPutLayer", docLayer);
    Ref<engine::LayerColor> checkerLayer = clearLayer(320, 200);
    addChild(checkerLayer);
    addObject("checkerLayer", checkerLayer);
    addBubble();
    // Each member of staff can handle three forms at once: two of them give room for six.
    selectionCapacity_ = staffCount_ * 3;
    for (int n = 1; n <= staffCount_; ++n) {
        Ref<HireWorkerView> worker =
            HireWorkerView::createWithParam(Dict{{"indexNumber", n}}, this);
        if (worker)
            checkerLayer->addChild(worker);
    }
}

void HireScene::addBubble() {
    Ref<engine::Sprite> bubble = engine::Sprite::create("Images/words_bg/word_bg_fukidashi_2.png");
    ViewHelper::setScale(bubble, 110, 70);
    ViewHelper::setCenter(bubble, 150, 230);
    bubble->setOpacity(0);
    addChild(bubble);
    addObject("messageBg1", bubble);
    Ref<engine::Label> label = ViewHelper::createTextLabel("　", 1, {0, 0, 0}, 12);
    label->setAlignment(engine::TextAlign::Center);
    ViewHelper::setCenter(label, 145, 240);
    label->setOpacity(0);
    addChild(label);
    // The number at the end of both names is the bubble number that popUpCheckerMsg appends, so
    // the picture and its label must share it.
    addObject("messageLabel1", label);
}

void HireScene::addCounters() {
    Ref<CurrentMoneyView> money = CurrentMoneyView::create();
    ViewHelper::setOrigin(money, 128, VeskUtil::convert480HeightToScreenHeight(485));
    addChild(money);
    addObject("currentMoney", money);
    Ref<BusinessCardWindow> cards = BusinessCardWindow::create({}, this);
    // The card window hangs from the top-left corner of the screen, whole on the screen.
    ViewHelper::setOrigin(cards, 0, VeskUtil::convert480HeightToScreenHeight(480));
    addChild(cards);
    addObject("boostWindow", cards);
    Ref<engine::Menu> put = ViewHelper::createImageButtonAsSingle(
        "Images/saiyou/saiyou_put_button.png", [this](engine::MenuItem*) { onExecButton(); });
    ViewHelper::setOrigin(put, 277, 190);
    addChild(put);
    addObject("execButton", put);
    Ref<CountdownPlate> countdown = CountdownPlate::create("selectionCountdown", 68);
    ViewHelper::setOrigin(countdown, kCountdownOrigin.x, kCountdownOrigin.y);
    addChild(countdown);
    addObject("selectionCountdown", countdown);
    drawWebAds();
}

// ---- The saved floor -------------------------------------------------------------------------

void HireScene::restoreFloor() {
    // A form whose time ran out while the game was closed is only laid on the table here. It ends
    // in a later frame, when the standing students have already claimed their slots.
    restoreSelections();
    restoreStudents();
}

void HireScene::restoreSelections() {
    Array entries = HireFloorList::read(SAVED_KEY_ACTIVE_SELECTION_LIST);
    Array kept;
    SkippedEntryLog skipped(SAVED_KEY_ACTIVE_SELECTION_LIST);
    for (const Value& entry : entries) {
        std::optional<HireFloorList::Selection> form =
            HireFloorList::parseSelection(entry.asString());
        // The null test must come first, as the second test reads the parsed form. Parsing checks
        // only the shape of an entry; an id without a master row is caught here.
        if (!form || VeskGlobalData::getCharaInfo(form->charaId).isNull()) {
            skipped.skip("hiring floor: saved selection \"" + entry.asString() +
                         "\" is not a form of a known student; dropped");
            continue;
        }
        kept.push_back(entry);
        createSelectionDoc(form->charaId, form->posIndex, form->endTime);
    }
    skipped.finish();
    dropUnusable(SAVED_KEY_ACTIVE_SELECTION_LIST, entries, kept);
}

void HireScene::restoreStudents() {
    Array entries = HireFloorList::read(SAVED_KEY_ACTIVE_CHARA_LISTS);
    Array kept;
    std::vector<HireFloorList::Student> misplaced;
    SkippedEntryLog skipped(SAVED_KEY_ACTIVE_CHARA_LISTS);
    for (const Value& entry : entries) {
        std::optional<HireFloorList::Student> student =
            HireFloorList::parseStudent(entry.asString());
        if (!student || VeskGlobalData::getCharaInfo(student->charaId).isNull()) {
            skipped.skip("hiring floor: saved student \"" + entry.asString() +
                         "\" names no known student; dropped");
            continue;
        }
        kept.push_back(entry);
        // A slot outside the range reads as unused in isSlotUsed, so the range is tested as well.
        // With two entries for slot 5, the first keeps it and the second is moved.
        if (isSlotUsed(student->slot) || student->slot < 1 || student->slot > kFloorSlots) {
            skipped.skip("hiring floor: saved student \"" + entry.asString() +
                         "\" stands in no free slot; moved to a free one");
            // Moved students wait until the whole list is read. Drawing a slot now could take one
            // that a later entry rightly owns.
            misplaced.push_back(*student);
            continue;
        }
        createChara(student->charaId, student->slot, false);
    }
    skipped.finish();
    dropUnusable(SAVED_KEY_ACTIVE_CHARA_LISTS, entries, kept);
    // Queued under the floor list's own key, so placeStudent removes the old entry and appends one
    // with the new slot in the same list.
    for (const HireFloorList::Student& student : misplaced)
        waiting_.push_back(
            {student.charaId, SAVED_KEY_ACTIVE_CHARA_LISTS, HireFloorList::format(student)});
    placeWaitingStudents();
}

void HireScene::dropUnusable(const char* key, const Array& entries, const Array& kept) {
    // Entries are only ever left out of kept, so equal sizes mean nothing was dropped and no write
    // is needed.
    if (kept.size() != entries.size())
        HireFloorList::write(key, kept);
}

bool HireScene::isSlotUsed(int slot) const {
    // A number outside 1 to kFloorSlots is answered without touching the array.
    return slot >= 1 && slot <= kFloorSlots && slotUsed_[slot] != 0;
}

int HireScene::freeSlotCount() const {
    int free = 0;
    // Slots are numbered from 1; element 0 of slotUsed_ is not counted.
    for (int slot = 1; slot <= kFloorSlots; ++slot)
        free += slotUsed_[slot] == 0;
    return free;
}

int HireScene::drawFreeSlot() const {
    // Callers make sure a slot is free, so the draw ends.
    int slot = 0;
    do {
        // The remainder runs from 0 to kFloorSlots - 1, and adding 1 gives a slot number. Taken
        // slots are simply drawn again, so each free slot is equally likely to be chosen.
        slot = static_cast<int>(lrand48() % kFloorSlots) + 1;
    } while (slotUsed_[slot] != 0);
    return slot;
}

void HireScene::placeWaitingStudents() {
    // First come, first served: the loop goes on until the queue is empty, the floor is full or a
    // save is refused. Those left over keep their saved entries and are tried again by mainLoop.
    while (!waiting_.empty() && freeSlotCount() > 0) {
        Waiting student = waiting_.front();
        waiting_.pop_front();
        if (!placeStudent(student)) {
            // Nothing was kept: the student waits, first in line, and is tried again a little
            // later rather than on every frame while the store refuses.
            waiting_.push_front(std::move(student));
            placeRetryAt_ = engine::Clock::now() + kPlaceRetrySeconds;
            return;
        }
    }
}

// The entry leaves its list and the student stands on the floor in one save: a crash between
// the two would lose the form. The student steps in only once that save is kept.
bool HireScene::placeStudent(const Waiting& student) {
    // Drawing does not claim the slot. createChara marks it after the save, so a refused save
    // leaves it free.
    int slot = drawFreeSlot();
    VeskUtil::SaveBatch batch;
    removeFromActiveList(student.key, student.entry);
    HireFloorList::append(SAVED_KEY_ACTIVE_CHARA_LISTS,
                          HireFloorList::format(HireFloorList::Student{student.charaId, slot}));
    if (!batch.end())
        return false;
    createChara(student.charaId, slot, true);
    // key is a C string, so it is compared as text and not by address. Only a student coming from
    // a form sends the tutorial event; one moved to another slot at start does not.
    if (student.key == std::string(SAVED_KEY_ACTIVE_SELECTION_LIST))
        sendToParent(ViewEvent::onTutorialEvent, 16);
    return true;
}

// ---- Every frame -----------------------------------------------------------------------------

void HireScene::mainLoop(float) {
    // End times are clock times, so forms lose nothing by the pause: those that ran out meanwhile
    // end on the first frames after it. The review reward and the waiting students are held back
    // too.
    if (floorPaused_)
        return;
    pollingReviewFlag();
    uint32_t now = engine::Clock::now();
    // placeRetryAt_ lies ahead only after a refused save. Otherwise this picks up students who
    // found the floor full as soon as a slot is freed.
    if (now >= placeRetryAt_)
        placeWaitingStudents();
    // The forms run before the students, so a student placed by a form in this pass also gets a
    // first frame in it.
    framesTo("checkerLayer", now);
    framesTo("docPutLayer", now);
    framesTo("charaLayer", now);
    // Called after the forms' frames, so one that began to end just now no longer counts.
    showNextSelectionEnd(now);
}

// The plate by the forms counts down to the next selection's end.
void HireScene::showNextSelectionEnd(uint32_t now) {
    // Stays empty until a waiting form is found, then keeps the smallest end time.
    std::optional<uint32_t> next;
    for (const Ref<engine::Node>& child : heldChildren(getObject("docPutLayer"))) {
        auto* doc = dynamic_cast<HireDocIconView*>(child.get());
        if (doc && doc->state() == HireDocIconView::kWaiting && doc->endTime() >= now)
            next = std::min(next.value_or(doc->endTime()), doc->endTime());
    }
    // A form ends on the first frame after its end time, so the count includes that second: with
    // now at 100, an end of 130 shows 31 and an end of 100 still shows 1. With no waiting form the
    // plate gets an empty value.
    if (auto* plate = dynamic_cast<CountdownPlate*>(getObject("selectionCountdown")))
        plate->show(next ? std::optional<uint32_t>(*next + 1 - now) : std::nullopt);
}

void HireScene::framesTo(const std::string& layer, uint32_t now) {
    // Works on a copy of the children, because a form or a student may leave its layer from inside
    // its own frame. Children of other types are passed over.
    for (const Ref<engine::Node>& child : heldChildren(getObject(layer))) {
        if (auto* worker = dynamic_cast<HireWorkerView*>(child.get()))
            worker->onFrame(now);
        else if (auto* doc = dynamic_cast<HireDocIconView*>(child.get()))
            doc->onFrame(now);
        else if (auto* student = dynamic_cast<HireCharaView*>(child.get()))
            student->onFrame(now);
    }
}

// ---- Touches ---------------------------------------------------------------------------------

bool HireScene::onTouchBegan(engine::Touch& touch) {
    // Touch, move and release all run the same check, so one stroke of the finger can pick several
    // students.
    execHitCheck(touch);
    return true;
}

void HireScene::onTouchMoved(engine::Touch& touch) {
    execHitCheck(touch);
}

void HireScene::onTouchEnded(engine::Touch& touch) {
    execHitCheck(touch);
}

void HireScene::execHitCheck(const engine::Touch& touch) {
    engine::Node* charaLayer = getObject("charaLayer");
    if (floorPaused_ || !charaLayer)
        return;
    // The students are drawn in the floor layer's space, whatever the window's height, so the
    // finger is measured there too.
    engine::Vec2 point = DesignSpace::toDesign(charaLayer->convertToNodeSpace(touch.location()));
    for (const Ref<engine::Node>& child : heldChildren(charaLayer)) {
        auto* student = dynamic_cast<HireCharaView*>(child.get());
        if (!student)
            continue;
        // The box is centred on the student: one at (100, 200) answers from x 25 to 175 and y 125
        // to 275. Boxes of neighbours may overlap, and then one touch reaches both.
        engine::Vec2 centre = student->floorPosition();
        engine::Rect hit{{centre.x - kHitHalf, centre.y - kHitHalf}, {2 * kHitHalf, 2 * kHitHalf}};
        if (!VeskUtil::isRectHit(point, hit))
            continue;
        // A first-time student's résumé is about to open: the sweep ends with them.
        if (student->onPicked() && student->isNew())
            return;
    }
}

// Switches the floor's controls and the web views together. It does not touch floorPaused_, which
// callers set themselves.
void HireScene::enableButtons(bool enable) {
    enableObject("execButton", enable);
    if (auto* adButton = dynamic_cast<MyAdButton*>(getObject("myAdButton")))
        adButton->setTouchState(enable);
    if (auto* cards = dynamic_cast<BusinessCardWindow*>(getObject("boostWindow")))
        cards->setButtonState(enable);
    onFullScreenEvent(!enable);
}

void HireScene::onFullScreenEvent(bool hide) {
    hideWebViews(hide);
}

void HireScene::drawWebAds() {}

// ---- Events ----------------------------------------------------------------------------------

void HireScene::eventFromView(const std::string& name, const Value& object) {
    // Events from the child views arrive here by name. Tutorial and message events go up to the
    // parent unchanged, and the rest are handled on the floor. A payload that is not of the
    // expected type is ignored.
    if (name == ViewEvent::onTutorialEvent || name == ViewEvent::onDialogMsg) {
        sendToParent(name, object);
    } else if (name == ViewEvent::onCharaPicked) {
        if (auto* student = object.as<HireCharaView>())
            onHire(*student);
    } else if (name == ViewEvent::onCharaDisappear) {
        if (auto* student = object.as<HireCharaView>())
            onCharaDisappear(*student);
    } else if (name == ViewEvent::onCloseHireListView) {
        onCloseHireListView();
    } else if (name == ViewEvent::onExecHire) {
        execPutHireDoc(object.asInt());
    } else if (name == ViewEvent::onDocSelected) {
        if (auto* doc = object.as<HireDocIconView>())
            onDocSelected(*doc);
    } else if (name == ViewEvent::onCloseNewCharaDetailView) {
        onCloseNewCharaDetailView();
    } else if (name == ViewEvent::onBusinessCardTouch) {
        onBoostRequest();
    } else if (name == ViewEvent::onCommonDialogRightButton) {
        // The payload is an array whose second element is the dialog's type; the size is checked
        // before it is read.
        if (object.isArray() && object.asArray().size() > 1 &&
            object.asArray()[1].asInt() == kBoostDialogType)
            execHireBoost();
    } else if (name == ViewEvent::onCommonDialogViewContextButton) {
        if (object.isArray() && !object.asArray().empty())
            onBoostDialogCheckBoxButton(object.asArray()[0].as<engine::Menu>());
    } else if (name == ViewEvent::onTutorialDialogDoneWithYes) {
        int tutorial = object.asInt();
        if (tutorial >= 40 && tutorial <= 42) {
            // The flag is set before the store page opens, since opening it can take the player
            // out of the game.
            VeskGlobalData::setReviewBonusFlag(1);
            VeskWebView::execOpenURL(engine::AppConfig::shared().get("store.review_link"));
        }
    }
}

void HireScene::onCharaDisappear(HireCharaView& student) {
    // The slot is given back when the student's view leaves, not when the hire is saved, so no
    // newcomer is placed on top of someone still on the way out.
    if (student.slot() >= 1 && student.slot() <= kFloorSlots)
        slotUsed_[student.slot()] = 0;
    student.removeFromParent();
    // The ad button shows only on an empty floor with nobody queued; a waiting student would take
    // the freed slot on a coming frame.
    if (!floorPaused_ && freeSlotCount() == kFloorSlots && waiting_.empty()) {
        if (auto* adButton = dynamic_cast<MyAdButton*>(getObject("myAdButton")))
            adButton->onAppear();
    }
}

void HireScene::onCloseHireListView() {
    sendToParent(ViewEvent::unLockBottomTab);
    enableButtons(true);
    onFullScreenEvent(false);
    // Despite the name, the flag of hideObject means shown: true brings the node back, and
    // onExecButton passes false to hide it.
    hideObject("currentMoney", true);
    hideObject("execButton", true);
    // Set by execPutHireDoc once a form was saved. Opening and closing the list without a put
    // skips the bubble, the ad and the tutorial event.
    if (formPutWhileListOpen_) {
        popUpCheckerMsg(1);
        // Tutorial 15's state is read before its event is sent, so the ad depends on the state
        // from before this put.
        if (VeskGlobalData::getTutorialState(15) != 0)
            showFullScreenAd("ads.fullscreen_b_spot_id");
        sendToParent(ViewEvent::onTutorialEvent, 15);
        if (auto* adButton = dynamic_cast<MyAdButton*>(getObject("myAdButton")))
            adButton->onDisappear();
    }
    formPutWhileListOpen_ = false;
    floorPaused_ = false;
}

// Undoes the pause and the locks set by openNewResume.
void HireScene::onCloseNewCharaDetailView() {
    floorPaused_ = false;
    enableButtons(true);
    sendToParent(ViewEvent::unLockBottomTab);
    if (auto* cards = dynamic_cast<BusinessCardWindow*>(getObject("boostWindow")))
        cards->updateValue();
    // The flag was raised during the hire and has waited for the résumé to close. A finished
    // company group shows its event in place of the ad, and the flag is cleared so it is announced
    // once.
    if (companyStateChanged_) {
        sendToParent(ViewEvent::drawNewEventIcon);
        companyStateChanged_ = false;
        sendToParent(ViewEvent::onTutorialEvent, 36);
    } else {
        showFullScreenAd("ads.fullscreen_a_spot_id");
    }
}

// Takes the name of a setting, not the spot's id; the id is looked up in the app's configuration.
void HireScene::showFullScreenAd(const char* spotKey) {
    engine::AdNetwork::shared().showFullScreen(engine::AppConfig::shared().get(spotKey));
}

// ---- Review prompt and reward ----------------------------------------------------------------

void HireScene::drawReviewDialog() {
    // Up to 18 hires nothing is asked. From 19 on, event 40 is sent while its state is still 0.
    // From 41 on, event 41 follows while the review flag is 0. With 50 hires and event 40 not yet
    // done, only 40 is sent this time.
    int hires = savedInt(SAVED_KEY_TOTAL_HIRE_COUNT);
    if (hires <= 18)
        return;
    if (VeskGlobalData::getTutorialState(40) == 0) {
        sendToParent(ViewEvent::onTutorialEvent, 40);
        return;
    }
    if (hires <= 40)
        return;
    if (savedInt(SAVED_KEY_REVIEW_FLAG) == 0)
        sendToParent(ViewEvent::onTutorialEvent, 41);
}

void HireScene::onBackFromInActive() {
    BaseScene::onBackFromInActive();
    // Only notes that a reward is due. It is granted by pollingReviewFlag on the next frame that
    // is not paused, so no message comes up over an open list or résumé.
    if (savedInt(SAVED_KEY_REVIEW_FLAG) == 1)
        reviewRewardPending_ = true;
}

// The reward is marked given and its cards are added in one save, so a kill can neither lose
// it nor give it twice; when that save is refused the player hears of no reward, and the next
// return to the game tries again.
void HireScene::pollingReviewFlag() {
    if (!reviewRewardPending_)
        return;
    // Cleared before the save, so a refused one is not repeated on every frame. The saved flag is
    // then still 1, which sets this again on the next return.
    reviewRewardPending_ = false;
    {
        VeskUtil::SaveBatch batch;
        saveInt(SAVED_KEY_REVIEW_FLAG, 2);
        VeskGlobalData::addPurchaseItemValue(3);
        if (!batch.end())
            return;
    }
    if (auto* cards = dynamic_cast<BusinessCardWindow*>(getObject("boostWindow")))
        cards->updateValue();
    sendToParent(ViewEvent::onDialogMsg, 43);
}

void HireScene::onDrawHireStudentTutorial() {
    sendToParent(ViewEvent::onTutorialEvent, 17);
}

void HireScene::onDrawShareTutorial() {
    sendToParent(ViewEvent::onTutorialEvent, 38);
}

// ---- Putting forms ---------------------------------------------------------------------------

int HireScene::getCurrentPuttableCount() const {
    // Counts saved entries, not views on the table. A form that has ended but whose student still
    // waits for a slot keeps its place: six places with four entries leave two.
    return selectionCapacity_ - HireFloorList::count(SAVED_KEY_ACTIVE_SELECTION_LIST);
}

void HireScene::onExecButton() {
    if (VeskGlobalData::getTutorialState(12) == 0) {
        sendToParent(ViewEvent::onDialogMsg, 13);
        return;
    }
    // Free places for forms and standing students are added up, as each form may bring one more
    // student. Four free places and 26 students make 30 and open the list; with 27 students the
    // message is shown.
    if (getCurrentPuttableCount() + HireFloorList::count(SAVED_KEY_ACTIVE_CHARA_LISTS) >
        kMostOnFloorBeforeList) {
        sendToParent(ViewEvent::onDialogMsg, 23);
        return;
    }
    formPutWhileListOpen_ = false;
    floorPaused_ = true;
    VeskSoundManager::playCommandButtonSound();
    sendToParent(ViewEvent::lockBottomTab);
    enableButtons(false);
    Ref<HireListTableView> list = HireListTableView::create(this);
    if (list) {
        // The tag is how execPutHireDoc finds the open list to update its count.
        addChild(list, 0, kListTag);
        ViewHelper::setOrigin(list, 0, VeskUtil::convert480HeightToScreenHeight(480));
        list->reDrawPuttableCountLabel(getCurrentPuttableCount());
    }
    hideObject("currentMoney", false);
    // The list has put buttons of its own: the floor's would read as one more row.
    hideObject("execButton", false);
    onFullScreenEvent(true);
}

void HireScene::execPutHireDoc(int charaId) {
    // Checked again for each put, because the list stays open and every form uses up a place.
    if (getCurrentPuttableCount() < 1) {
        sendToParent(ViewEvent::onDialogMsg, 26);
        return;
    }
    uint32_t now = engine::Clock::now();
    // Read before the new entry is appended, as it sets both the time and the place. With two
    // forms saved, the third gets place 2 and ends 3 * kSecondsPerForm from now.
    int pending = HireFloorList::count(SAVED_KEY_ACTIVE_SELECTION_LIST);
    HireFloorList::Selection form{
        charaId, now + static_cast<uint32_t>(kSecondsPerForm * (pending + 1)), pending};
    {
        // The words go and the selection is saved together, or neither; the form lies on the
        // table only once it is kept.
        VeskUtil::SaveBatch batch;
        // Stock is taken here without a check. HireListTableView makes sure the words suffice
        // before it sends the event, so another caller would have to do the same.
        std::string recipe = VeskUtil::fieldAt(VeskGlobalData::getCharaInfo(charaId), 8);
        for (const auto& [id, amount] :
             VeskGlobalData::checkAndGetMaterialStateFromRecipeIds(recipe, false))
            VeskGlobalData::addMaterialStock(VeskUtil::parseInt(id), -amount.asInt());
        HireFloorList::append(SAVED_KEY_ACTIVE_SELECTION_LIST, HireFloorList::format(form));
        if (!batch.end())
            return;
    }
    VeskSoundManager::playGlobalSoundDirectly(kPutSound);
    createSelectionDoc(form.charaId, form.posIndex, form.endTime);
    if (auto* list = dynamic_cast<HireListTableView*>(childByTag(kListTag)))
        list->reDrawPuttableCountLabel(getCurrentPuttableCount());
    // Reached only after a kept save, so a refused put does not count when the list closes.
    formPutWhileListOpen_ = true;
}

void HireScene::createSelectionDoc(int charaId, int posIndex, uint32_t endTime) {
    // Serves new and restored forms alike. The end time travels as decimal text, which is how the
    // view expects it.
    Ref<HireDocIconView> doc =
        HireDocIconView::createWithParam(Dict{{"charaId", charaId},
                                              {"purchaseTimeStr", std::to_string(endTime)},
                                              {"posIndex", posIndex}},
                                         this);
    if (doc) {
        if (engine::Node* layer = getObject("docPutLayer"))
            layer->addChild(doc);
    }
}

void HireScene::onDocSelected(HireDocIconView& doc) {
    // The entry is rebuilt from the view and later removed by equal text, so the view's id, end
    // time and place must match what was saved. This is why a boost changes both.
    Waiting student{doc.charaId(), SAVED_KEY_ACTIVE_SELECTION_LIST,
                    HireFloorList::format(
                        HireFloorList::Selection{doc.charaId(), doc.endTime(), doc.posIndex()})};
    // A full floor keeps the selection saved; the student steps in once someone is hired.
    waiting_.push_back(std::move(student));
    // After a refused save the student only joins the queue; mainLoop tries again once the retry
    // time has come.
    if (engine::Clock::now() >= placeRetryAt_)
        placeWaitingStudents();
}

void HireScene::createChara(int charaId, int slot, bool arriving) {
    // Claims the slot in memory until onCharaDisappear frees it. The caller must pass a slot from
    // 1 to kFloorSlots, as it is used as an index unchecked.
    slotUsed_[slot] = 1;
    // isReborn is the opposite of arriving: 1 for a student restored at start, 0 for one stepping
    // in during play.
    Ref<HireCharaView> student = HireCharaView::createWithParam(
        Dict{{"charaId", charaId}, {"charaIndexNumber", slot}, {"isReborn", arriving ? 0 : 1}},
        this);
    if (student) {
        if (engine::Node* layer = getObject("charaLayer"))
            layer->addChild(student);
    }
}

void HireScene::removeFromActiveList(const char* key, const std::string& item) {
    HireFloorList::remove(key, item);
}

// ---- Hiring ----------------------------------------------------------------------------------

// The pay, the hire count and the student leaving the floor are one save, so a crash can
// neither lose a hire nor let it count twice. What the hire opens is shown once that save is
// kept; when it is not, the student stands on the floor again as if never touched.
void HireScene::onHire(HireCharaView& student) {
    int charaId = student.charaId();
    // calcCompanyUpdate may raise the flag in memory before the save is known to be kept, so the
    // earlier value is remembered for putting back.
    bool groupWasDone = companyStateChanged_;
    // Another copy of this student may have been hired a moment earlier.
    bool firstHire = student.isNew() && VeskGlobalData::getCharaState(charaId) < kHiredState;
    int unlockedAt = 0;
    {
        VeskUtil::SaveBatch batch;
        unlockedAt = onCharaPicked(charaId);
        // The same student can stand on the floor twice, so the entry is matched by id and slot
        // together and the other copy stays.
        removeFromActiveList(
            SAVED_KEY_ACTIVE_CHARA_LISTS,
            HireFloorList::format(HireFloorList::Student{charaId, student.slot()}));
        if (firstHire) {
            // The state must be saved before calcCompanyUpdate, which checks every member of the
            // group, this student included. In the other order the last hire would never complete
            // it.
            saveInt(charaStateKey(charaId), kHiredState);
            calcCompanyUpdate(charaId);
        }
        if (!batch.end()) {
            companyStateChanged_ = groupWasDone;
            // onCharaPicked has already added the pay to this view, so after a refused save it is
            // brought up to date again.
            if (auto* money = dynamic_cast<CurrentMoneyView*>(getObject("currentMoney")))
                money->updatePrice();
            student.standAgain();
            return;
        }
    }
    if (unlockedAt != 0) {
        showUnlockNotice(unlockedAt);
        sendToParent(ViewEvent::drawNewEventIcon);
    }
    // Two first-time copies of one student were on the floor and the other was hired before. This
    // one is paid and counted, but opens no résumé and plays no pick sound.
    if (student.isNew() && !firstHire)
        return;
    if (firstHire)
        openNewResume(charaId);
    VeskSoundManager::playGlobalSoundDirectly(kPickSound);
}

void HireScene::openNewResume(int charaId) {
    Ref<CharaDetailView> resume =
        CharaDetailView::create(Dict{{"drawType", 0}, {"objId", charaId}}, this);
    if (resume) {
        if (engine::Node* secondView = getObject("secondView"))
            secondView->addChild(resume);
        resume->setOpacity(0);
        ViewHelper::viewFadeWithDelay(resume, 0.3f, 0.2f, true);
    }
    // The floor stands still until onCloseNewCharaDetailView lifts the pause and unlocks the
    // buttons and the tabs.
    floorPaused_ = true;
    enableButtons(false);
    sendToParent(ViewEvent::lockBottomTab);
    if (auto* adButton = dynamic_cast<MyAdButton*>(getObject("myAdButton")))
        adButton->onDisappear();
    if (VeskGlobalData::getTutorialState(17) == 0)
        scheduleOnce(
            "hireStudentTutorial", [this] { onDrawHireStudentTutorial(); }, kTutorialDelay);
    if (charaId == 4 && VeskGlobalData::getTutorialState(38) == 0)
        scheduleOnce(
            "shareTutorial", [this] { onDrawShareTutorial(); }, kTutorialDelay);
}

// Must run inside the caller's save batch, as pay, count and company states belong together.
// Returns the hire count of a newly unlocked company, or 0 when there is none.
int HireScene::onCharaPicked(int charaId) {
    // Field 5 is the hire value, the one the posting list shows and sorts by.
    int value = VeskUtil::intFieldAt(VeskGlobalData::getCharaInfo(charaId), 5);
    if (auto* money = dynamic_cast<CurrentMoneyView*>(getObject("currentMoney")))
        money->addPrice(value);
    // Saturated adding keeps the total at its limit and does not let it wrap to a negative number,
    // which would fall below the unlock counts.
    int total = VeskUtil::addSaturated(savedInt(SAVED_KEY_TOTAL_HIRE_COUNT), 1);
    saveInt(SAVED_KEY_TOTAL_HIRE_COUNT, total);
    return calcCompanyUnlock(total);
}

int HireScene::calcCompanyUnlock(int totalHires) {
    int shown = 0;
    // All companies are checked, since one hire can unlock several. If companies 1 and 2 need 10
    // and 20 and both are still locked at 20 hires, both become 1 and the result is 20, the last
    // one found. Only state 0 is changed, so a company's later progress is left alone.
    for (int company = 1; company <= kCompanyCount; ++company) {
        int threshold = VeskGlobalData::getCompanyUnlockHireCount(company);
        if (totalHires >= threshold && savedInt(companyStateKey(company)) == 0) {
            saveInt(companyStateKey(company), 1);
            shown = threshold;
        }
    }
    return shown;
}

void HireScene::showUnlockNotice(int threshold) {
    Ref<AutoFadeSpriteView> notice =
        AutoFadeSpriteView::createWithFilePath("Images/saiyou/new_offer_window.png");
    if (!notice)
        return;
    ViewHelper::setScale(notice, 180, 70);
    ViewHelper::setOrigin(notice, 0, 250);
    addChild(notice);
    // The text below fades with the same 0.2 and 2 second times; change them together, or the
    // words and their window come apart.
    notice->initForDraw(nullptr, 0, 2, 0.2f, 0.2f);
    Ref<engine::Label> text = ViewHelper::createTextLabel(
        "採用人数" + std::to_string(threshold) + "人突破!!\n新規オファーが来ました！", 1, {0, 0, 0},
        12);
    text->setAlignment(engine::TextAlign::Left);
    ViewHelper::setOriginWithOutAnchor(text, 85, 35);
    // A picture's opacity does not reach its children: the text fades with the window itself.
    text->setOpacity(0);
    text->runAction(showThenHide(0.2f, 2.0f, 0.2f));
    notice->addChild(text);
    CelebrationBurst::playOn(notice.get());
}

void HireScene::calcCompanyUpdate(int charaId) {
    Value row = VeskGlobalData::getCharaInfo(charaId);
    int company = VeskUtil::intFieldAt(row, 6);
    int group = VeskUtil::intFieldAt(row, 7);
    // Groups are looked up by company and group number joined by an underscore, so company 3,
    // group 1 is "3_1".
    const Value& members = VeskGlobalData::sharedManager()->companyStudentGroups.get(
        std::to_string(company) + "_" + std::to_string(group));
    // One member not yet hired ends the check, so only the hire that completes the group goes
    // further.
    for (const Value& member : members.asArray()) {
        if (VeskGlobalData::getCharaState(member.asInt()) < kHiredState)
            return;
    }
    // Group 1 leads to 5 and group 2 to 9; any other group changes nothing. A company already at 9
    // also ignores group 1, because 9 >= 5.
    int reached = group == 1 ? kGroupOneDone : group == 2 ? kGroupTwoDone : 0;
    // The recipe desk can bring a hired student back, so a group can be completed again: the
    // company's story never steps back.
    if (reached == 0 || savedInt(companyStateKey(company)) >= reached)
        return;
    saveInt(companyStateKey(company), reached);
    // Read when the résumé closes: the new event is announced then, not over the open page.
    companyStateChanged_ = true;
}

// ---- The staff's speech bubble ---------------------------------------------------------------

void HireScene::popUpCheckerMsg(int bubble) {
    // The number selects a picture and a label stored under matching names. If either is missing,
    // nothing is shown and no sound is played.
    engine::Node* background = getObject("messageBg" + std::to_string(bubble));
    auto* label = dynamic_cast<engine::Label*>(getObject("messageLabel" + std::to_string(bubble)));
    if (!background || !label)
        return;
    background->setOpacity(0);
    label->setOpacity(0);
    // A single member of staff gets the bubble at a fixed 160; with another count it lands at
    // random between 105 and 114.
    float x = staffCount_ == 1 ? 160.0f : 105.0f + static_cast<float>(lrand48() % 10);
    float y = 230;
    label->setString(kStaffPhrases[lrand48() % kPhraseCount]);
    ViewHelper::setCenter(background, x, y);
    ViewHelper::setCenter(label, x - 5, y + 10);
    for (engine::Node* node : {background, static_cast<engine::Node*>(label)}) {
        // A bubble may still be showing from the last time. Its old fades are stopped first, or
        // two sequences would change the opacity at once.
        node->stopAllActions();
        node->runAction(showThenHide(0.2f, 1.0f, 0.2f));
    }
    // The remainder is 0 to 2, so one of the sounds 1, 2 or 3 is played.
    VeskSoundManager::playGlobalSoundDirectly("Sounds/se_saiyou_" +
                                              std::to_string(lrand48() % 3 + 1) + ".mp3");
}

// ---- The business-card boost -----------------------------------------------------------------

void HireScene::onBoostRequest() {
    // The questions come in order: is there a card, is there a selection to end, and does the
    // player want to be asked. The dialog therefore opens only when a card could be used.
    auto* cards = dynamic_cast<BusinessCardWindow*>(getObject("boostWindow"));
    if (VeskGlobalData::getCurrentPurchaseItemValue() <= 0) {
        VeskSoundManager::playCommonCategoryChangeSound();
        if (cards)
            cards->drawMessageWindow(0);
        return;
    }
    if (runningSelections(engine::Clock::now()).empty()) {
        tellNothingToSpeedUp();
        return;
    }
    if (savedInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT) != 0)
        execHireBoost();
    else
        drawBoostDialog();
}

void HireScene::drawBoostDialog() {
    // The type comes back as the second element of the right button's event, where eventFromView
    // starts the boost.
    Ref<CommonDialogView> dialog =
        CommonDialogView::create(Dict{{"objId", 1},
                                      {"detailType", kBoostDialogType},
                                      {"mainMessage", "魔法の名刺を使いますか？"},
                                      {"subMessage",
                                       "名刺を使用すると、+現在進んでいる選考が+"
                                       "一瞬で完了します。"}},
                                 this);
    if (!dialog)
        return;
    dialog->setName("boostDialog");
    addChild(dialog);
    // The box starts unticked, because onBoostRequest opens this dialog only while the saved
    // choice is 0.
    if (engine::Menu* box = dialog->addContextButton(kCheckBoxOff, {200, 40}, {160, 420}))
        box->setName("boostCheckBox");
    if (engine::Node* cancel = dialog->childByTag(CommonDialogView::kSingleOrLeftButtonTag))
        cancel->setName("boostCancelButton");
    if (engine::Node* use = dialog->childByTag(CommonDialogView::kRightButtonTag))
        use->setName("boostUseButton");
}

// The box shows what was saved, so a refused save leaves it as it was.
void HireScene::onBoostDialogCheckBoxButton(engine::Menu* menu) {
    saveInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT,
            savedInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT) != 0 ? 0 : 1);
    bool cut = savedInt(SAVED_KEY_BOOST_ITEM_DIALOG_CUT) != 0;
    if (menu)
        ViewHelper::changeSingleMenuButtonImage(menu, cut ? kCheckBoxOn : kCheckBoxOff);
}

void HireScene::tellNothingToSpeedUp() {
    VeskSoundManager::playCommonCategoryChangeSound();
    if (auto* cards = dynamic_cast<BusinessCardWindow*>(getObject("boostWindow")))
        cards->drawMessageWindow(3);
}

// Returns plain pointers that are good only while the layer holds the forms, so use them before
// calling anything that lets a form leave.
std::vector<HireDocIconView*> HireScene::runningSelections(uint32_t now) const {
    std::vector<HireDocIconView*> running;
    for (const Ref<engine::Node>& child : heldChildren(getObject("docPutLayer"))) {
        auto* doc = dynamic_cast<HireDocIconView*>(child.get());
        // Both bounds are strict: with now at 1000, end times from 1001 to 4599 count as running.
        // A form at or before now has already ended and needs no card.
        if (doc && doc->endTime() > now && doc->endTime() < now + kBoostLead)
            running.push_back(doc);
    }
    return running;
}

// A card is spent only on a selection it ends: ended ones waiting for a free floor slot are not
// sped up by it. The card goes and the selections it ends are saved as ended in one save, so a
// crash while their forms fade out cannot take the card and leave the selections running; the
// forms fade only once that save is kept.
void HireScene::execHireBoost() {
    // Looked up afresh, because selections may have run out while the dialog was open; then no
    // card is taken.
    uint32_t now = engine::Clock::now();
    std::vector<HireDocIconView*> running = runningSelections(now);
    if (running.empty()) {
        tellNothingToSpeedUp();
        return;
    }
    auto* cards = dynamic_cast<BusinessCardWindow*>(getObject("boostWindow"));
    {
        VeskUtil::SaveBatch batch;
        VeskGlobalData::addPurchaseItemValue(-1);
        for (HireDocIconView* doc : running)
            saveSelectionEnd(*doc, now);
        // Nothing was kept, so the forms run on with their old end times. The card window is
        // refreshed, as the count was already lowered inside the batch.
        if (!batch.end()) {
            if (cards)
                cards->updateValue();
            return;
        }
    }
    if (cards) {
        cards->drawMessageWindow(1);
        cards->updateValue();
    }
    VeskSoundManager::playGlobalSoundDirectly(kCheerSound);
    // The views take the end time just saved, so that onDocSelected later builds the same text and
    // finds the entry.
    for (HireDocIconView* doc : running)
        doc->setEndTime(now);
    // A form ends only after its end time, so a frame at now would not start it. The lead puts the
    // clock past it at once, while a form ending beyond the lead goes on waiting. The children are
    // fetched again as held references, since one may leave during its frame.
    for (const Ref<engine::Node>& child : heldChildren(getObject("docPutLayer"))) {
        if (auto* doc = dynamic_cast<HireDocIconView*>(child.get()))
            doc->onFrame(now + kBoostLead);
    }
}

void HireScene::saveSelectionEnd(const HireDocIconView& doc, uint32_t end) {
    // The view must still have its old end time here, as that text is what finds the entry. The
    // boost therefore calls this before setEndTime. Student and place stay the same.
    HireFloorList::Selection saved{doc.charaId(), doc.endTime(), doc.posIndex()};
    HireFloorList::Selection ended{doc.charaId(), end, doc.posIndex()};
    HireFloorList::replace(SAVED_KEY_ACTIVE_SELECTION_LIST, HireFloorList::format(saved),
                           HireFloorList::format(ended));
}
