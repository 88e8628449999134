/*
 * Runs the session floor: builds the room, puts saved words back into their slots, spawns new ones
 * as time passes and turns touches into stock. One loop drives it all, first the boost balloon,
 * then the spawns of both categories, the countdown and the words' own frames. A touched word
 * reports back through eventFromView twice, once when picked, which books the stock and drops the
 * saved entry in one save, and again when it has gone, which frees its slot. The slot flags, the
 * saved lists and the nodes on the floor describe the same words and must change together. The
 * loop relies on init having registered the floor, loaded the spawn times and set the slot counts.
 */
#include "src/hunt/HuntScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/AppConfig.h"
#include "src/core/DesignSpace.h"
#include "src/core/SavedKeys.h"
#include "src/core/SkippedEntryLog.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hunt/HuntBoostTimeWindow.h"
#include "src/hunt/HuntMaterialDetailView.h"
#include "src/hunt/HuntMaterialView.h"
#include "src/hunt/ProjectorView.h"
#include "src/shell/VeskTabHost.h"
#include "src/ui/BusinessCardWindow.h"
#include "src/ui/CommonDialogView.h"
#include "src/ui/CountdownPlate.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kFloorPicture = "Images/setsumeikai/setsumeikai_bg_floor.png";
constexpr const char* kWallPicture = "Images/setsumeikai/setsumeikai_bg_wall.png";
// The wall left of its sign, up to the gap between two panels: what the bands beside it show.
constexpr ViewHelper::Columns kWallPlain{0, 225};

constexpr int kTutorialSession = 4;
constexpr int kTutorialFirstWord = 5;
constexpr int kTutorialBusinessCard = 44;
constexpr int kTutorialWordId = 11;
constexpr int kTutorialSlot = 1;
// Level 8 gives nine slots a category, which fits the 18 slot flags and matches the positions laid
// out in getMaterialPosFromInfo.
constexpr int kMaxSpeakerLevel = 8;
constexpr int kBoostDialogId = 1;
// Goes out as the dialog's "detailType" and is compared with the second field of the answer, so
// that only this dialog's right button starts a boost.
constexpr int kBoostDialogType = 2;
constexpr const char* kPickSound = "Sounds/se_pick_material.mp3";
constexpr const char* kCheckOff = "Images/common/boost_checkbox_cut_off.png";
constexpr const char* kCheckOn = "Images/common/boost_checkbox_cut_on.png";
constexpr const char* kAdPage = "/ads/Tenkoro_and/ad_hunt.html";

const char* listKeyOf(int category) {
    return category == HuntScene::kCompany ? SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST
                                           : SAVED_KEY_ACTIVE_STUDENT_MATERIAL_LIST;
}

// Word 11 in slot 1 becomes "11_1". restoreMaterials splits this form at the underscore and
// removeFromActiveList compares it whole, so saving and removing must both build it here.
std::string slotItem(int materialId, int slot) {
    return std::to_string(materialId) + "_" + std::to_string(slot);
}

void storeTime(const char* key, uint32_t time) {
    VeskUtil::setValueToUserDefault(key, std::to_string(time), VeskUtil::kStringValue);
}

}  // namespace

engine::Ref<HuntScene> HuntScene::create() {
    return engine::make<HuntScene>();
}

bool HuntScene::init(VeskCallBack* parent) {
    if (!BaseScene::init(parent))
        return false;
    setTouchEnabled(true);
    // The chooser is loaded before buildRoom, which takes the speaker level, and from it the slot
    // counts, out of the chooser.
    chooser_.load(savedSpeakerLevel());
    // Until the session tutorial is done its word is added to the saved list and comes up through
    // the ordinary restore. If the room is built again while "11_1" is still listed, the list
    // holds it twice and restoreMaterials drops the second, because slot 1 is taken by then.
    if (VeskGlobalData::getTutorialState(kTutorialSession) == 0) {
        engine::Array list = VeskUtil::getValueFromUserDetaul(
                                 SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, VeskUtil::kStringListValue)
                                 .asArray();
        list.push_back(slotItem(kTutorialWordId, kTutorialSlot));
        VeskUtil::setValueToUserDefault(SAVED_KEY_ACTIVE_COMPANY_MATERIAL_LIST, list,
                                        VeskUtil::kStringListValue);
    }
    buildRoom();

    engine::Ref<engine::Node> floor = engine::Node::create();
    addChild(floor);
    // createMaterial, the frame loop and the hit check find the floor by this name. It has to be
    // registered before the restore below, or no word could be placed.
    addObject("materialBaseView", floor);
    companySlotUsed_.fill(0);
    studentSlotUsed_.fill(0);
    // Loaded before the loop is scheduled, so the first frame measures from the last spawn of an
    // earlier run and time away brings words too.
    lastCompanyAppear_ =
        VeskUtil::getTimeValueUserDefault(SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE);
    lastStudentAppear_ =
        VeskUtil::getTimeValueUserDefault(SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE);
    // The flags were cleared above and are set again here, one for each word put back. The order
    // matters, since a clear after this would let new words spawn on top of restored ones.
    restoreMaterials(kCompany);
    restoreMaterials(kStudent);

    engine::Ref<HuntMaterialDetailView> detail = HuntMaterialDetailView::create({}, this);
    addChild(detail);
    addObject("detailView", detail);
    engine::Ref<HuntBoostTimeWindow> balloon = HuntBoostTimeWindow::create({}, this);
    ViewHelper::setCenter(balloon, 100, VeskUtil::convert480HeightToScreenHeight(445));
    addChild(balloon);
    addObject("boostTimeWindow", balloon);
    engine::Ref<BusinessCardWindow> cards = BusinessCardWindow::create({}, this);
    // The card window hangs from the top-left corner of the screen, whole on the screen.
    ViewHelper::setOrigin(cards, 0, VeskUtil::convert480HeightToScreenHeight(480));
    addChild(cards);
    addObject("boostWindow", cards);

    drawWebAds();
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });
    startTutorials();
    engine::Ref<engine::Node> second = engine::Node::create();
    addChild(second);
    addObject("secondView", second);
    // The host keeps this scene as the receiver of video events until prepareForRelease takes it
    // back.
    if (VeskTabHost* host = tabHost())
        host->setAdMovieEventCallBackForChild(this);
    return true;
}

void HuntScene::buildRoom() {
    createSimpleImage(kFloorPicture, {0, 568}, {320, 568}, true);
    // On the tallest screens the wall at the top no longer reaches down to the floor's top.
    ViewHelper::addBackgroundTopBand(this, kFloorPicture);
    float wallTop = VeskUtil::convert480HeightToScreenHeight(480);
    createSimpleImage(kWallPicture, {0, wallTop}, {320, 165}, true);
    // Beside a wide window's design the wall goes on over the floor as well.
    ViewHelper::addSideBands(this, {kWallPicture, wallTop, 165, kWallPlain, kWallPlain});
    engine::Ref<ProjectorView> projector = ProjectorView::createWithParam({});
    ViewHelper::setOrigin(projector, 115, VeskUtil::convert480HeightToScreenHeight(500));
    addChild(projector);
    addObject("projectorView", projector);
    createSimpleImage("Images/setsumeikai/white_board.png",
                      {228, VeskUtil::convert480HeightToScreenHeight(450)}, {100, 100}, true);
    engine::Ref<CountdownPlate> countdown = CountdownPlate::create("wordCountdown", 80, "言霊");
    ViewHelper::setOrigin(countdown, 240, VeskUtil::convert480HeightToScreenHeight(450) - 27);
    addChild(countdown);
    addObject("wordCountdown", countdown);

    // The level and both slot counts are fixed when the room is built. An upgrade bought later
    // shows only in a newly built room.
    speakerLevel_ = chooser_.speakerLevel();
    companySlotCount_ = slotCountFor(kCompany, speakerLevel_);
    studentSlotCount_ = slotCountFor(kStudent, speakerLevel_);
    // Level 0 borrows the level 1 picture. The slot counts above still use the real level.
    createSimpleImage(
        "Images/setsumeikai/speaker_lv" + std::to_string(std::max(speakerLevel_, 1)) + ".png",
        {-10, VeskUtil::convert480HeightToScreenHeight(448)}, {100, 100}, true);

    // Centre, right, left: the same order as the company columns in getMaterialPosFromInfo, so the
    // words of column 1 come up around the middle desk.
    const float staffX[] = {140, 240, 40};
    const float tableX[] = {112, 210, 15};
    for (int n = 1; n <= 3; ++n) {
        createSimpleImage("Images/setsumeikai/setsumeikai_jinji" + std::to_string(n) + ".png",
                          {staffX[n - 1], VeskUtil::convert480HeightToScreenHeight(405)}, {45, 54},
                          true);
        createSimpleImage("Images/setsumeikai/setsumeikai_table.png",
                          {tableX[n - 1], VeskUtil::convert480HeightToScreenHeight(410) - 40},
                          {100, 65}, true);
    }
    float y = std::trunc(VeskUtil::convert480HeightToScreenHeight(230));
    // Listeners stand two to a row, odd numbers on the left and even ones on the right. The height
    // steps down only after an even number, so eight pictures make four rows.
    for (int i = 1; i <= 8; ++i) {
        engine::Ref<engine::Sprite> listener = engine::Sprite::create(
            "Images/setsumeikai/setsumeikai_charas" + std::to_string(i) + ".png");
        ViewHelper::setScale(listener, 150, 120);
        ViewHelper::setCenter(listener, i % 2 == 1 ? 75 : 245, y);
        addChild(listener);
        if (i % 2 == 0)
            y = std::trunc(y - VeskUtil::convert480HeightToScreenHeight(45));
    }
}

int HuntScene::savedSpeakerLevel() {
    return std::min(VeskGlobalData::checkArchive(2), kMaxSpeakerLevel);
}

// An edited list may name a word or a slot the floor cannot hold, or a slot twice (a slot
// holds one word): such entries are left out, and the list is written back without them.
void HuntScene::restoreMaterials(int category) {
    const char* key = listKeyOf(category);
    engine::Array list =
        VeskUtil::getValueFromUserDetaul(key, VeskUtil::kStringListValue).asArray();
    engine::Array kept;
    SkippedEntryLog skipped(key);
    for (const engine::Value& element : list) {
        engine::Array parts = VeskUtil::splitString(element.asString(), "_");
        // A missing part becomes a value that the next test refuses: "7_3" gives word 7 in slot 3,
        // while "7" alone gives slot -1 and is skipped.
        int id = parts.size() > 0 ? VeskUtil::parseInt(parts[0].asString()) : 0;
        int slot = parts.size() > 1 ? VeskUtil::parseInt(parts[1].asString()) : -1;
        // The slot is held against the size of the flag array, not against the current slot count,
        // so a word saved in a higher slot is still shown. The range test comes before the flag is
        // written below, which has no check of its own.
        if (id < 1 || !HuntMaterialChooser::isValidId(id) || slot < 0 || slot >= kSlotFlags ||
            VeskGlobalData::getMaterialInfo(id).isNull()) {
            skipped.skip("session floor: skipped saved word \"" + element.asString() + "\" in " +
                         key);
            continue;
        }
        // The first entry for a slot wins and later ones are dropped.
        if (isSlotUsed(category, slot)) {
            skipped.skip("session floor: dropped saved word \"" + element.asString() + "\" in " +
                         key + ": its slot already holds a word");
            continue;
        }
        kept.push_back(element);
        // Made without saving, as the entry is already in the list. The id is not 0, so the word
        // is marked as reborn rather than newly spawned.
        createMaterial(id, category, slot, false);
        slotsOf(category)[static_cast<std::size_t>(slot)] = 1;
    }
    skipped.finish();
    // A list with nothing to drop is not written again.
    if (skipped.count() > 0)
        VeskUtil::setValueToUserDefault(key, kept, VeskUtil::kStringListValue);
}

void HuntScene::startTutorials() {
    int hires = VeskUtil::getIntValueUserDefault(SAVED_KEY_TOTAL_HIRE_COUNT);
    // Read before any event goes out, because the event may change the state. The full-screen
    // advertisement comes only when the card tutorial was already done on arrival, never right
    // after the tutorial itself.
    bool cardTutorialWasDone = VeskGlobalData::getTutorialState(kTutorialBusinessCard) != 0;
    if (VeskGlobalData::getTutorialState(kTutorialSession) != 0 && hires > 10)
        sendToParent(ViewEvent::onTutorialEvent, kTutorialBusinessCard);
    if (VeskGlobalData::getTutorialState(kTutorialBusinessCard) != 0) {
        if (hires > 10 && cardTutorialWasDone)
            engine::AdNetwork::shared().showFullScreen(
                engine::AppConfig::shared().get("ads.fullscreen_a_spot_id"));
    } else if (hires > 5) {
        sendToParent(ViewEvent::onTutorialEvent, kTutorialBusinessCard);
    }
    sendToParent(ViewEvent::onTutorialEvent, kTutorialSession);
}

void HuntScene::drawWebAds() {
    std::string host = engine::AppConfig::shared().get("web.host");
    // The page path begins with a slash, so slashes at the end of the host are cut to keep the
    // joined address from having two.
    while (!host.empty() && host.back() == '/')
        host.pop_back();
    if (host.empty()) {
        engine::Log::write("session floor: no web host configured; no advertisement page");
        return;
    }
    addWebView(3, host + kAdPage, {133, 6}, {90, 56});
}

void HuntScene::onFullScreenEvent(bool hide) {
    hideWebViews(hide);
}

// The loop moves the spawn times only in memory. They reach the saved data here, when the app goes
// inactive and when the scene is released.
void HuntScene::saveAppearTimes() const {
    storeTime(SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE, lastCompanyAppear_);
    storeTime(SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE, lastStudentAppear_);
}

void HuntScene::onGoToInActive() {
    BaseScene::onGoToInActive();
    saveAppearTimes();
}

void HuntScene::onBackFromInActive() {
    BaseScene::onBackFromInActive();
}

void HuntScene::prepareForRelease() {
    BaseScene::prepareForRelease();
    saveAppearTimes();
    // Without this the host would keep a pointer to a scene that is going away and send it the
    // next video event.
    if (VeskTabHost* host = tabHost())
        host->setAdMovieEventCallBackForChild(nullptr);
}

// Any category other than kCompany counts as student. The array is returned unguarded, so callers
// check the slot before indexing.
std::array<int, HuntScene::kSlotFlags>& HuntScene::slotsOf(int category) {
    return category == kCompany ? companySlotUsed_ : studentSlotUsed_;
}

// Levels up to 1 give three company slots and no student slot, level 2 gives three and two, and
// from level 3 both categories get one more than the level: 4 each at level 3, 9 each at level 8.
int HuntScene::slotCountFor(int category, int speakerLevel) {
    int level = std::min(speakerLevel, kMaxSpeakerLevel);
    if (level <= 2)
        return category == kCompany ? 3 : (level == 2 ? 2 : 0);
    return level + 1;
}

int HuntScene::slotCountOf(int category) const {
    return category == kCompany ? companySlotCount_ : studentSlotCount_;
}

// A slot outside the flags also reads as not used, so false alone does not prove that the slot
// exists.
bool HuntScene::isSlotUsed(int category, int slot) const {
    const auto& slots = category == kCompany ? companySlotUsed_ : studentSlotUsed_;
    return slot >= 0 && slot < kSlotFlags && slots[static_cast<std::size_t>(slot)] != 0;
}

uint32_t HuntScene::lastAppear(int category) const {
    return category == kCompany ? lastCompanyAppear_ : lastStudentAppear_;
}

HuntBoostTimeWindow* HuntScene::boostTimeWindow() const {
    return dynamic_cast<HuntBoostTimeWindow*>(getObject("boostTimeWindow"));
}

BusinessCardWindow* HuntScene::boostWindow() const {
    return dynamic_cast<BusinessCardWindow*>(getObject("boostWindow"));
}

// The clock is read once, so the balloon, the spawns, the countdown and the words all work with
// the same second. The balloon is told the time before spawnStep asks it whether a boost is
// running.
void HuntScene::mainLoop(float) {
    uint32_t now = engine::Clock::now();
    if (HuntBoostTimeWindow* balloon = boostTimeWindow())
        balloon->onFrameCallBack(now);
    spawnStep(kCompany, now);
    spawnStep(kStudent, now);
    showNextWord(now);
    engine::Node* floor = getObject("materialBaseView");
    if (!floor)
        return;
    // A word may leave the floor during its own frame.
    std::vector<engine::Ref<engine::Node>> words(floor->children().begin(),
                                                 floor->children().end());
    // The references in the copy keep a word alive until its onFrame returns, even when
    // onMaterialDisappear has taken it off the floor meanwhile.
    for (const auto& node : words) {
        if (auto* word = dynamic_cast<HuntMaterialView*>(node.get()))
            word->onFrame(now);
    }
}

// Makes up for all the time since the last spawn at once, one word for each interval passed. With
// 40 seconds gone the threshold runs 16, 32, 48: two words come, and the remaining 8 seconds are
// dropped when the last time is set to now. During a boost the interval is 0, the threshold stays
// at 0 and the loop runs until no slot is free.
void HuntScene::spawnStep(int category, uint32_t now) {
    HuntBoostTimeWindow* balloon = boostTimeWindow();
    uint32_t interval = balloon && balloon->isBoosting() ? 0 : kSpawnSeconds;
    uint32_t& last = category == kCompany ? lastCompanyAppear_ : lastStudentAppear_;
    uint32_t elapsed = now - last;
    uint32_t threshold = interval;
    bool created = false;
    auto& slots = slotsOf(category);
    int count = slotCountOf(category);
    while (elapsed > threshold) {
        bool anyFree = false;
        for (int s = 0; s < count; ++s)
            anyFree = anyFree || slots[static_cast<std::size_t>(s)] == 0;
        // A full floor uses up the time, so no words are owed for it once a slot frees. A category
        // with no slots also leaves here, before the random pick would divide by a count of 0.
        if (!anyFree) {
            last = now;
            return;
        }
        int slot = 0;
        // Draws again until it hits a free slot. This ends because the check above found one in
        // the same range.
        do {
            slot = static_cast<int>(lrand48() % count);
        } while (slots[static_cast<std::size_t>(slot)] != 0);
        slots[static_cast<std::size_t>(slot)] = 1;
        if (!createMaterial(0, category, slot, true)) {
            // Not saved, so not shown: the slot stays free for the next decision.
            slots[static_cast<std::size_t>(slot)] = 0;
            // The time moves on after a failure too, so the next try waits for a new interval
            // instead of coming on every frame.
            last = now;
            return;
        }
        created = true;
        threshold += interval;
    }
    // The time moves only when a word came. Setting it on every frame would keep the elapsed time
    // at 0 and nothing would ever spawn.
    if (created)
        last = now;
}

// The schedule board counts down to the next word, for a category with a free slot; a boost
// fills the slots at once, so there is nothing to count then.
void HuntScene::showNextWord(uint32_t now) {
    auto* plate = dynamic_cast<CountdownPlate*>(getObject("wordCountdown"));
    if (!plate)
        return;
    HuntBoostTimeWindow* balloon = boostTimeWindow();
    std::optional<uint32_t> next;
    for (int category : {kCompany, kStudent}) {
        const auto& slots = slotsOf(category);
        // Only the slots in use at this level are searched. A category without slots gives an
        // empty range and so counts as having none free.
        bool anyFree = std::find(slots.begin(), slots.begin() + slotCountOf(category), 0) !=
                       slots.begin() + slotCountOf(category);
        // A word comes once more than kSpawnSeconds have gone by.
        uint32_t due = lastAppear(category) + kSpawnSeconds + 1;
        // The test keeps the unsigned subtraction from wrapping. With the last word at 100 the
        // next is due at 117, so at 110 the count is 7; the nearer of the two categories is shown.
        if (anyFree && due > now)
            next = std::min(next.value_or(due - now), due - now);
    }
    // An empty value stands for nothing to count: no free slot, nothing still ahead, or a boost
    // running.
    plate->show(balloon && balloon->isBoosting() ? std::nullopt : next);
}

// Id 0 asks the chooser for a new word; another id brings back a saved one. The slot flag belongs
// to the caller: spawnStep sets it before the call and clears it on failure, restoreMaterials sets
// it afterwards.
bool HuntScene::createMaterial(int materialId, int category, int slot, bool save) {
    int isReborn = 1;
    if (materialId == 0) {
        materialId = getSomeMaterialId(category, slot);
        isReborn = 0;
    }
    engine::Ref<HuntMaterialView> word =
        HuntMaterialView::createWithParam({{"targetIndex", slot},
                                           {"materialId", materialId},
                                           {"isReborn", isReborn},
                                           {"materialCategory", category}},
                                          this);
    engine::Node* floor = getObject("materialBaseView");
    // The view is null for a word the master does not know, and then nothing has been added or
    // saved yet.
    if (!word || !floor)
        return false;
    floor->addChild(word);
    word->initMaterialPos(getMaterialPosFromInfo(category, slot));
    // The word stands on the floor before it is saved, so a refused save has to take it off again.
    // Otherwise it could be seen and picked without an entry in the list.
    if (save && !saveMaterial(listKeyOf(category), slotItem(materialId, slot))) {
        word->removeFromParent();
        return false;
    }
    return true;
}

bool HuntScene::saveMaterial(const char* key, const std::string& item) {
    // The batch is there for its result: end() tells whether the longer list was really kept,
    // which createMaterial needs to know.
    VeskUtil::SaveBatch batch;
    engine::Array list =
        VeskUtil::getValueFromUserDetaul(key, VeskUtil::kStringListValue).asArray();
    list.push_back(item);
    VeskUtil::setValueToUserDefault(key, list, VeskUtil::kStringListValue);
    return batch.end();
}

int HuntScene::getSomeMaterialId(int category, int) {
    return chooser_.getSomeMaterialId(category);
}

engine::Vec2 HuntScene::getMaterialPosFromInfo(int category, int slot) {
    if (category == kCompany) {
        // Three words to a row, filled centre, right, left. Slot 4 is in row 1, column 2: x is 260
        // and the height is taken from 345 - 30 = 315.
        int row = slot / 3;
        int column = (slot + 1) % 3 == 0 ? 3 : (slot + 1) % 3;
        float x = column == 1 ? 160 : column == 2 ? 260 : 60;
        float y = std::trunc(VeskUtil::convert480HeightToScreenHeight(345 - 30.0f * row)) -
                  (speakerLevel_ <= 3 ? 10 : 0);
        // Moves the word by 0 to 2 units to the right and down. The draw is new on each call, so a
        // restored word may stand slightly off its earlier place.
        long a = lrand48();
        long b = lrand48();
        return {x + static_cast<float>(a % 3), y - static_cast<float>(b % 3)};
    }
    // Two student words to a row, even slots left and odd ones right, each moved sideways by up to
    // 9 units. Slot 5 is in row 2: x is 240 give or take 9, and the height is taken from 250 - 64
    // = 186.
    float x = slot % 2 == 0 ? 80 : 240;
    if (lrand48() % 2 == 1)
        x += static_cast<float>(lrand48() % 10);
    else
        x -= static_cast<float>(lrand48() % 10);
    float y = std::trunc(
        VeskUtil::convert480HeightToScreenHeight(250 - 32.0f * static_cast<float>(slot / 2)));
    // The ninth slot, reached at level 8, has its row to itself, so it stands exactly in the
    // middle and its sideways shift is thrown away.
    if (slot == 8)
        x = 160;
    return {x, y};
}

bool HuntScene::onTouchBegan(engine::Touch& touch) {
    execHitCheck(touch);
    // The touch is accepted even when it hits nothing, so a sweep can start on an empty part of
    // the floor.
    return true;
}

void HuntScene::onTouchMoved(engine::Touch& touch) {
    execHitCheck(touch);
}

void HuntScene::onTouchEnded(engine::Touch& touch) {
    execHitCheck(touch);
}

// Called for the start, each move and the end of a touch, so one sweep can harvest many words and
// one call can pick several that overlap.
void HuntScene::execHitCheck(const engine::Touch& touch) {
    // The words are drawn in design units from the window's bottom edge: the touch is taken
    // there too, whatever the window's height.
    engine::Vec2 point = DesignSpace::worldToDesign(touch.location());
    engine::Node* floor = getObject("materialBaseView");
    if (!floor)
        return;
    bool picked = false;
    std::vector<engine::Ref<engine::Node>> words(floor->children().begin(),
                                                 floor->children().end());
    for (const auto& node : words) {
        auto* word = dynamic_cast<HuntMaterialView*>(node.get());
        if (!word)
            continue;
        engine::Vec2 at = DesignSpace::toDesign(word->position());
        engine::Size size = word->plateSize();
        // The word's position is the centre of its plate, so half the size is taken off: a 60 by
        // 40 plate at (160, 300) covers x from 130 to 190 and y from 280 to 320.
        engine::Rect box{{at.x - size.width / 2, at.y - size.height / 2}, size};
        // The hit is tested first because onPicked changes the word's state. It answers true only
        // for a waiting word, so a finger resting on one does not pick it again.
        if (VeskUtil::isRectHit(point, box) && word->onPicked())
            picked = true;
    }
    // One sound a call, however many words were picked.
    if (picked)
        VeskSoundManager::playGlobalSoundDirectly(kPickSound);
}

bool HuntScene::onSomeMaterialPicked(int materialId, int count) {
    return VeskGlobalData::addMaterialStock(materialId, count);
}

void HuntScene::removeFromActiveList(const char* key, const std::string& item) {
    engine::Array list =
        VeskUtil::getValueFromUserDetaul(key, VeskUtil::kStringListValue).asArray();
    for (auto it = list.begin(); it != list.end(); ++it) {
        // The whole text is compared, so "11_1" does not take "11_10" with it. Only the first
        // match goes, and a list without the item is written back as it was.
        if (it->asString() == item) {
            list.erase(it);
            break;
        }
    }
    VeskUtil::setValueToUserDefault(key, list, VeskUtil::kStringListValue);
}

// The word reaches the stock and leaves the field in one save, so it is never picked twice.
// A harvest that cannot be saved leaves the word waiting where it was.
void HuntScene::onMaterialPicked(HuntMaterialView* view) {
    bool firstFind = false;
    {
        VeskUtil::SaveBatch batch;
        // Known before the save is settled, so it is used only after end() has succeeded; a
        // refused harvest must not reach the detail panel.
        firstFind = onSomeMaterialPicked(view->materialId(), 1);
        removeFromActiveList(listKeyOf(view->materialCategory()),
                             slotItem(view->materialId(), view->targetIndex()));
        if (!batch.end()) {
            view->standAgain();
            return;
        }
    }
    // The detail panel is told only about a word never held before.
    if (!firstFind)
        return;
    if (auto* panel = dynamic_cast<HuntMaterialDetailView*>(getObject("detailView")))
        panel->addStock(view->materialId());
}

void HuntScene::onMaterialDisappear(HuntMaterialView* view) {
    // The slot is freed here and not at the pick-up, so no new word spawns into it while the old
    // one is still leaving. The saved entry went earlier, in onMaterialPicked. Slot and category
    // are read before the view leaves its parent, which may hold the last reference.
    int slot = view->targetIndex();
    if (slot >= 0 && slot < kSlotFlags)
        slotsOf(view->materialCategory())[static_cast<std::size_t>(slot)] = 0;
    view->removeFromParent();
    sendToParent(ViewEvent::onTutorialEvent, kTutorialFirstWord);
}

void HuntScene::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == ViewEvent::onTutorialEvent) {
        sendToParent(name, object);
    } else if (name == ViewEvent::onHuntMaterialPicked) {
        if (auto* view = object.as<HuntMaterialView>())
            onMaterialPicked(view);
    } else if (name == ViewEvent::onHuntMaterialDisappear) {
        if (auto* view = object.as<HuntMaterialView>())
            onMaterialDisappear(view);
    } else if (name == ViewEvent::onBusinessCardTouch) {
        onBusinessCardTouch();
    } else if (name == ViewEvent::onCommonDialogRightButton) {
        const engine::Array& fields = object.asArray();
        // The size is checked before the second field is read, and answers from dialogs of another
        // type are ignored.
        if (fields.size() > 1 && fields[1].asInt() == kBoostDialogType)
            execMaterialBoost();
    } else if (name == ViewEvent::onCommonDialogViewContextButton) {
        const engine::Array& fields = object.asArray();
        if (!fields.empty())
            onBoostDialogCheckBoxButton(fields[0].as<engine::Menu>());
    } else if (name == ViewEvent::onTextTutorialDone) {
        if (object.asInt() == kTutorialBusinessCard && boostWindow())
            boostWindow()->enableTapHelp();
    } else {
        // Names not handled above are tried as video events, and onAdEvent ignores those it does
        // not know.
        onAdEvent(name);
    }
}

// Notes how the video ended: 1 watched, 2 skipped, 3 failed. The card for a watched video is added
// at once, while its message waits until the video closes; a failure is reported straight away.
void HuntScene::onAdEvent(const std::string& name) {
    if (name == ViewEvent::AdWatched) {
        adMovieState_ = 1;
        if (BusinessCardWindow* cards = boostWindow())
            cards->addValue(1);
    } else if (name == ViewEvent::AdSkipped) {
        adMovieState_ = 2;
    } else if (name == ViewEvent::AdFailed) {
        adMovieState_ = 3;
        onMoveWathEventDone();
    } else if (name == ViewEvent::AdClosed) {
        onMoveWathEventDone();
    } else if (name == ViewEvent::AdCannotShow) {
        sendToParent(ViewEvent::onDialogMsg, 52);
    }
}

void HuntScene::onMoveWathEventDone() {
    int state = adMovieState_;
    // Cleared before any message goes out, so the next video does not inherit this result.
    adMovieState_ = 0;
    if (state == 2) {
        sendToParent(ViewEvent::onDialogMsg, 51);
    } else if (state == 3) {
        sendToParent(ViewEvent::onDialogMsg, 49);
    } else {
        // Skipped and failed videos leave the saved time of the last video untouched.
        storeTime(SAVED_KEY_LAST_AD_MOVIE_DATE, engine::Clock::now());
        sendToParent(ViewEvent::onDialogMsg, 50);
    }
}

void HuntScene::onBusinessCardTouch() {
    // Without a card the touch ends in a message and no boost can start. With one, the saved
    // checkbox decides whether the player is asked first.
    if (VeskGlobalData::getCurrentPurchaseItemValue() < 1) {
        VeskSoundManager::playCommonCategoryChangeSound();
        if (BusinessCardWindow* cards = boostWindow())
            cards->drawMessageWindow(0);
        return;
    }
    if (VeskUtil::getIntValueUserDefault(SAVED_KEY_BOOST_ITEM_DIALOG_CUT) != 0)
        execMaterialBoost();
    else
        drawBoostDialog();
}

void HuntScene::drawBoostDialog() {
    engine::Ref<CommonDialogView> dialog =
        CommonDialogView::create({{"objId", kBoostDialogId},
                                  {"detailType", kBoostDialogType},
                                  {"mainMessage", "魔法の名刺を使いますか？"},
                                  {"subMessage", "名刺を使用すると、+言霊の収穫が早くなるよ"}},
                                 this);
    if (!dialog)
        return;
    addChild(dialog);
    dialog->setName("boostDialog");
    // The box starts unticked because onBusinessCardTouch opens this dialog only while the saved
    // setting is 0.
    dialog->addContextButton(kCheckOff, {200, 40}, {160, 420});
}

// The box shows what was saved, so a refused save leaves it as it was.
void HuntScene::onBoostDialogCheckBoxButton(engine::Menu* menu) {
    bool ticked = VeskUtil::getIntValueUserDefault(SAVED_KEY_BOOST_ITEM_DIALOG_CUT) != 0;
    VeskUtil::setValueToUserDefault(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, ticked ? 0 : 1,
                                    VeskUtil::kIntValue);
    ticked = VeskUtil::getIntValueUserDefault(SAVED_KEY_BOOST_ITEM_DIALOG_CUT) != 0;
    ViewHelper::changeSingleMenuButtonImage(menu, ticked ? kCheckOn : kCheckOff);
}

// The card goes and the boost's end is saved in one save; the balloon counts down only once it
// is kept. A card used while a boost runs extends it: the balloon holds the end this floor last
// saved (read back bounded when the floor was built).
void HuntScene::execMaterialBoost() {
    uint32_t now = engine::Clock::now();
    HuntBoostTimeWindow* balloon = boostTimeWindow();
    // Without a balloon the end comes from the saved data, so a running boost is extended in that
    // case too.
    uint32_t running = balloon ? balloon->finishTime() : HuntBoostTimeWindow::savedFinishTime(now);
    // Counts from whichever is later: at 100 with a boost running until 106 the new end is 116,
    // while an end already past at 90 gives 110.
    uint32_t end = std::max(running, now) + kBoostSeconds;
    BusinessCardWindow* cards = boostWindow();
    {
        VeskUtil::SaveBatch batch;
        VeskGlobalData::addPurchaseItemValue(-1);
        storeTime(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP, end);
        if (!batch.end()) {
            // After a refused save the card window reads its number again, and neither the message
            // nor the balloon reports a boost.
            if (cards)
                cards->updateValue();
            return;
        }
    }
    if (cards) {
        cards->drawMessageWindow(2);
        cards->updateValue();
    }
    if (balloon)
        balloon->execBoost(end);
}
