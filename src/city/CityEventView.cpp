/*
 * Plays a company's event as a dialogue read row by row from a CSV script, the player speaking in
 * the upper window and the company in the lower one. init picks the script by the saved company
 * state, keeps that state in stateAtOpening_ and then moves the saved one on. drawOnePage runs a
 * row: text waits for a touch, offers and hints wait for their window's answer in eventFromView,
 * and jumps draw their target at once. busy_ holds touches back during opening and closing. At the
 * end the sink hears either of a next event or of the finish.
 */
#include "src/city/CityEventView.h"

#include <algorithm>
#include <cstdio>

#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/city/CityEventHintDetailView.h"
#include "src/city/EventScreenLayout.h"
#include "src/core/DesignSpace.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/CommonDialogView.h"
#include "src/ui/RectPolygon.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr int kUpper = 0;
constexpr int kLower = 1;
constexpr float kOpeningSeconds = 1.0f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kSlideWait = 0.3f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kWhiteOutSeconds = 0.5f;
// These go to the dialog as its detailType and come back with its answer, by which onOfferAnswer
// tells the offers apart: 3 asks for payment and has two buttons, 4 says the money is short and
// has one.
constexpr int kPayDialog = 3;
constexpr int kShortDialog = 4;
// The place plate rests on the lower window; the white-out, the offers and the hints cover all.
constexpr int kPlaceZ = 1;
constexpr int kOverlayZ = 2;

constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kGreyWindow{160, 160, 160};
constexpr engine::Color3B kUpperPlateLit{255, 255, 230};
constexpr engine::Color3B kUpperPlateDim{155, 155, 130};
constexpr engine::Color3B kLowerPlateLit{255, 230, 230};
constexpr engine::Color3B kLowerPlateDim{155, 130, 130};

// The names of one company: its place outside and inside, who meets the player at the door and
// the president.
struct CompanyNames {
    const char* outside;
    const char* inside;
    const char* entranceWorker;
    const char* president;
};

// The outside names have an ideographic space after "株式会社" and after the line break.
constexpr CompanyNames kNames[] = {
    {"", "", "", ""},
    {"株式会社\n　R１", "(株)R１\n 社長室", "受付", "厚木社長"},
    {"株式会社\n　フジネット", "(株)フジネット\n 社長室", "若者達", "藤山社長"},
    {"株式会社　港山組", "(株)港山組\n 事務所", "門番", "港山組長"},
    {"株式会社\n　ライブゲーム", "(株)ライブゲーム\n 社長室", "警備員", "堀川社長"},
    {"株式会社\n　ハードバンク", "(株)ハードバンク\n 社長室", "受付ロボ", "サン社長"},
    {"株式会社\n　パイナップル", "(株)パイナップル\n 社長室", "警備員", "社長"},
    {"株式会社\n　洋民フード", "(株)洋民フード\n 社長室", "マスコミ", "渡部社長"},
    {"東京中央銀行", "東京中央銀行\n 執務室", "行員", "常務"},
};
constexpr CompanyNames kOwnCompanyNames{"俺の人事株式会社", "俺の人事株式会社", "俺", ""};
// The company id is the index into kNames. A new company needs a row there and a higher number
// here, or namesOf gives it blank names.
constexpr int kLastCompany = 8;

float nameY(int side) {
    return side == kUpper ? EventScreenLayout::upperNameY() : EventScreenLayout::lowerNameY();
}

const CompanyNames& namesOf(int company) {
    if (company == CityEventView::kOwnCompany)
        return kOwnCompanyNames;
    // Any other id outside 1 to 8 gets row 0, whose names are all empty.
    return company >= 1 && company <= kLastCompany ? kNames[company] : kNames[0];
}

// Text with every occurrence of piece taken out.
std::string without(std::string text, const std::string& piece) {
    // The search starts again from the front after each cut. The piece must not be empty: an empty
    // one would be found at 0 for ever.
    for (std::size_t at; (at = text.find(piece)) != std::string::npos;)
        text.erase(at, piece.size());
    return text;
}

std::string companyStateKey(int company) {
    return VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, company);
}

// The branch argument "kind_value+label_A+label_B[+extra]", or false when it lacks a part.
struct Branch {
    std::string kind;
    int value = 0;
    int jumpA = 0;
    int jumpB = 0;
    int extra = 0;
};

// Names the drawn item of a one-button menu, so a script finds the button where it is seen.
void nameButton(engine::Node* menu, const std::string& name) {
    // The menu must exist and already hold its item.
    menu->children().front()->setName(name);
}

// For example "PurchaseFlag_30+a_5+b_9+2" gives the kind "PurchaseFlag", value 30, jumpA 5, jumpB
// 9 and extra 2. The words before the jump numbers are not read, and a missing fourth part leaves
// extra at 0. All parts are checked before the first is stored, so a refused argument leaves the
// branch as it was.
bool parseBranch(const std::string& argument, Branch& branch) {
    engine::Array parts = VeskUtil::splitString(argument, "+");
    if (parts.size() < 3)
        return false;
    engine::Array fields[3];
    for (int i = 0; i < 3; ++i) {
        fields[i] = VeskUtil::splitString(parts[static_cast<std::size_t>(i)].asString(), "_");
        if (fields[i].size() < 2)
            return false;
    }
    branch.kind = fields[0][0].asString();
    branch.value = VeskUtil::parseInt(fields[0][1].asString());
    branch.jumpA = VeskUtil::parseInt(fields[1][1].asString());
    branch.jumpB = VeskUtil::parseInt(fields[2][1].asString());
    branch.extra = parts.size() > 3 ? VeskUtil::parseInt(parts[3].asString()) : 0;
    return true;
}

}  // namespace

engine::Ref<CityEventView> CityEventView::createWithParamParent(const engine::Dict& params,
                                                                VeskCallBack* sink) {
    engine::Ref<CityEventView> view = engine::make<CityEventView>();
    return view->init(params, sink) ? view : nullptr;
}

CityEventView::CityEventView() : ModalView(kTouchPriority) {}

// States up to 2 play script 1, 3 to 6 script 2, 7 to 10 script 3, 11 to 14 script 0 and later
// ones script 4. The step that saveCompanyStateForInit takes from an odd state to the next even
// one stays within a band, so an event opened again without progress plays the same script: 5
// becomes 6, and both give 2.
int CityEventView::scriptNumberForState(int state) {
    if (state <= 2)
        return 1;
    if (state <= 6)
        return 2;
    if (state <= 10)
        return 3;
    if (state <= 14)
        return 0;
    return 4;
}

std::string CityEventView::getEventPlaceName(int company) const {
    return inside_ ? namesOf(company).inside : namesOf(company).outside;
}

std::string CityEventView::getEntranceWorkerName(int company) {
    return namesOf(company).entranceWorker;
}

std::string CityEventView::getPresidentName(int company) {
    return namesOf(company).president;
}

std::string CityEventView::shortNameOf(int company) {
    // Company 2 becomes "フジネット": the company form, the line break and the ideographic space all
    // go. The bank, having none of them, keeps its full name.
    return without(without(without(namesOf(company).outside, "株式会社"), "\n"), "　");
}

bool CityEventView::init(const engine::Dict& params, VeskCallBack* sink) {
    sink_ = sink;
    setName("cityEventView");
    company_ = params.get("objId").asInt();
    bool reborn = params.contains("isReborn");
    // A view that takes over from another starts at that one's row count, so the limit in
    // drawOnePage covers the whole chain of views and not each one afresh.
    eventRows_ = params.get("rows").isNull() ? 0 : params.get("rows").asInt();
    // The own company has no saved state. It counts as 0, which gives script 1 and the place seen
    // from outside.
    stateAtOpening_ =
        company_ == kOwnCompany ? 0 : VeskUtil::getIntValueUserDefault(companyStateKey(company_));
    // Set before the parts are built, since the background, the main picture, the place name and
    // the lower speaker's name all depend on it.
    inside_ = stateAtOpening_ > 2;
    jumpA_ = jumpB_ = 0;
    loadScript(params);
    // A script that cannot be played moves nothing on.
    if (company_ != kOwnCompany && pageCount_ > 0)
        saveCompanyStateForInit();

    addBackground();
    addMainImage(reborn);
    addPlace(reborn);
    addSide(kUpper, reborn);
    addSide(kLower, reborn);
    // The lower side starts dimmed while the upper one keeps the lit colours from addSide, until a
    // speaker's row tints both.
    childByTag(kLowerPlateTag)->setColor(kLowerPlateDim);
    childByTag(kLowerWindowTag)->setColor(kGreyWindow);

    busy_ = true;
    // A reborn view has its parts at rest from the start and draws its first row before init
    // returns. Any other view fades in and slides its parts first, with touches held back by busy_
    // until onInitContent.
    if (reborn) {
        onInitContent();
    } else {
        scheduleOnce(
            "initContent", [this] { onInitContent(); }, kOpeningSeconds);
        setOpacity(0);
        ViewHelper::viewFade(this, kFadeSeconds, true);
    }
    return true;
}

void CityEventView::loadScript(const engine::Dict& params) {
    const engine::Value& debugScript = params.get("isDBG");
    // A number given as "isDBG" picks the script directly, whatever the company's state.
    int number = debugScript.isNull() ? scriptNumberForState(stateAtOpening_) : debugScript.asInt();
    char path[96];
    std::snprintf(path, sizeof path, "csv/events/event_%s_%d.csv",
                  VeskGlobalData::getCompanyImagePrefix(company_).c_str(), number);
    scriptPath_ = path;
    script_ = VeskUtil::loadSomeCSV(scriptPath_);
    page_ = 0;
    // No rows means that there is nothing to play: init then leaves the saved state alone and
    // onInitContent ends the event.
    pageCount_ = static_cast<int>(script_.size());
}

// Marks the event as opened: 1 becomes 2, and the odd states from 3 to 11 go up by one. Company 7
// goes from 1 straight to 3, so its next opening is already inside and plays script 2. Other
// states, such as 0, 2 or 13, stay, and nothing is written for them. stateAtOpening_ keeps the old
// value for the rest of this view.
void CityEventView::saveCompanyStateForInit() {
    std::string key = companyStateKey(company_);
    int state = VeskUtil::getIntValueUserDefault(key);
    int opened = state;
    if (state == 1)
        opened = company_ == 7 ? 3 : 2;
    else if (state == 3 || state == 5 || state == 7 || state == 9 || state == 11)
        opened = state + 1;
    if (opened != state)
        VeskUtil::setValueToUserDefault(key, opened, VeskUtil::kIntValue);
}

void CityEventView::addBackground() {
    const char* picture =
        inside_ ? "Images/events/event_bg_room.png" : "Images/events/event_bg_sky.png";
    engine::Ref<engine::Sprite> background = engine::Sprite::create(picture);
    ViewHelper::setScale(background, 320, ViewHelper::kBackgroundHeight);
    ViewHelper::setOrigin(background, 0, ViewHelper::kBackgroundHeight);
    addChild(background);
    ViewHelper::addBackgroundTopBand(this, picture);
    if (inside_) {
        engine::Ref<RectPolygon> veil = RectPolygon::create();
        veil->drawFullRect(0.25f, kWhite);
        addChild(veil);
    }
}

void CityEventView::addMainImage(bool reborn) {
    std::string key = VeskGlobalData::getCompanyImagePrefix(company_);
    engine::Ref<engine::Sprite> image =
        engine::Sprite::create(inside_ ? "Images/presidents/president_all_" + key + ".png"
                                       : "Images/events/event_bg_" + key + ".png");
    ViewHelper::setScale(image, 220, 220);
    // Parked at 1000, far to the right of the 320 wide design, until onMainImageAppear brings it
    // in.
    ViewHelper::setOrigin(image, 1000, EventScreenLayout::lowerWindowTop() + 140);
    addChild(image, 0, kMainImageTag);
    mainImageShown_ = false;
    // Inside, in an even state from 4 to 14, the president slides in with the opening. In the
    // other inside states he stays off the screen until his first line, which drawOnePage notices
    // by mainImageShown_ being false.
    bool presidentWaits = stateAtOpening_ == 4 || stateAtOpening_ == 6 || stateAtOpening_ == 8 ||
                          stateAtOpening_ == 10 || stateAtOpening_ == 12 || stateAtOpening_ == 14;
    if (reborn) {
        onMainImageAppear(false);
        mainImageShown_ = true;
    } else if (!inside_) {
        onMainImageAppear(true);
    } else if (presidentWaits) {
        onMainImageAppear(true);
        mainImageShown_ = true;
    }
}

void CityEventView::onMainImageAppear(bool animated) {
    engine::Node* image = childByTag(kMainImageTag);
    float y = EventScreenLayout::lowerWindowTop() + 140;
    if (!animated) {
        ViewHelper::setOrigin(image, 100, y);
        return;
    }
    ViewHelper::setOrigin(image, 700, y);
    // setOrigin takes design units, but the move is given its target already scaled, hence
    // getScalePos.
    engine::Vec2 rest = ViewHelper::getScalePos(100, y);
    ViewHelper::viewMoveAfterWait(image, kSlideWait, kSlideSeconds, rest.x, rest.y);
}

void CityEventView::addPlace(bool reborn) {
    float y = EventScreenLayout::lowerWindowTop();
    engine::Ref<engine::Sprite> plate =
        engine::Sprite::create("Images/words_bg/word_bg_material_2line.png");
    plate->setColor(kBlack);
    ViewHelper::setScale(plate, 110, 40);
    ViewHelper::setOrigin(plate, reborn ? 230 : 800, y + 10);
    addChild(plate, kPlaceZ);

    engine::Ref<engine::Label> name =
        ViewHelper::createTextLabel(getEventPlaceName(company_), 1, kWhite, 10);
    name->setAlignment(engine::TextAlign::Center);
    ViewHelper::setCenterAsHalfAnchor(name, reborn ? 277 : 800, y - 7);
    addChild(name, kPlaceZ);
    if (reborn)
        return;
    engine::Vec2 plateRest = ViewHelper::getScalePos(230, y + 10);
    engine::Vec2 nameRest = ViewHelper::getScalePos(277, y - 7);
    ViewHelper::viewMoveAfterWait(plate, kSlideWait, kSlideSeconds, plateRest.x, plateRest.y);
    ViewHelper::viewMoveAfterWait(name, kSlideWait, kSlideSeconds, nameRest.x, nameRest.y);
}

void CityEventView::addSide(int side, bool reborn) {
    bool upper = side == kUpper;
    // The name plate lies on its window's edge, over it.
    engine::Ref<engine::Sprite> plate =
        engine::Sprite::create("Images/events/event_name_plate.png");
    ViewHelper::setScale(plate, 100, 60);
    ViewHelper::setOrigin(
        plate, 0, upper ? EventScreenLayout::upperPlateTop() : EventScreenLayout::lowerPlateTop());
    plate->setColor(upper ? kUpperPlateLit : kLowerPlateLit);
    // Plate and name stay hidden until showNamePlate is called for the side's first line.
    plate->setVisible(false);
    addChild(plate, kPlaceZ, upper ? kUpperPlateTag : kLowerPlateTag);

    engine::Ref<engine::Label> name = ViewHelper::createTextLabel(" ", 1, kBlack, 18);
    ViewHelper::setCenter(name, 45, nameY(side));
    name->setRotation(3);
    name->setVisible(false);
    addChild(name, kPlaceZ, upper ? kUpperNameTag : kLowerNameTag);

    engine::Ref<engine::Sprite> window = engine::Sprite::create(
        upper ? "Images/events/event_msg_up.png" : "Images/events/event_msg_down.png");
    ViewHelper::setScale(window, 320, EventScreenLayout::windowHeight());
    float rest = upper ? EventScreenLayout::upperWindowTop() : EventScreenLayout::lowerWindowTop();
    // Unless the view is reborn, the upper window starts above the screen at 1000 and the lower
    // one below it at -200.
    ViewHelper::setOrigin(window, 0, reborn ? rest : (upper ? 1000 : -200));
    addChild(window, 0, upper ? kUpperWindowTag : kLowerWindowTag);
    if (!reborn) {
        engine::Vec2 at = ViewHelper::getScalePos(0, rest);
        ViewHelper::viewMove(window, kSlideSeconds, at.x, at.y);
    }

    engine::Ref<engine::Label> text = ViewHelper::createTextLabel("", 1, kBlack, 18);
    text->setAnchorPoint({0, 0.5f});
    text->setAlignment(engine::TextAlign::Left);
    ViewHelper::setOriginWithOutAnchor(
        text, 15, upper ? EventScreenLayout::upperTextY() : EventScreenLayout::lowerTextY());
    text->setName(upper ? "eventUpperText" : "eventLowerText");
    addChild(text, 0, upper ? kUpperTextTag : kLowerTextTag);
}

void CityEventView::onInitContent() {
    rowsWithoutPage_ = 0;
    if (pageCount_ == 0) {
        endBrokenScript("no rows");
        return;
    }
    drawOnePage();
    // The first row may already have ended the event or handed it over. Touches must then stay
    // held back, or one of them would page on during the white-out.
    if (!closing_ && !handedOver_)
        busy_ = false;
}

bool CityEventView::onTouchBegan(engine::Touch&) {
    // An open hint window does not set busy_; it takes the touches itself, so none arrives here to
    // turn the page behind it.
    if (busy_)
        return false;
    onPaging();
    return true;
}

// Runs after a touch and after the hint window closes. As the player has acted, the count of rows
// run in one go starts again from 0. Going past the last row ends the event just as command 100
// does.
void CityEventView::onPaging() {
    VeskSoundManager::playCommandButtonSound();
    rowsWithoutPage_ = 0;
    ++page_;
    if (page_ < pageCount_)
        drawOnePage();
    else
        onFinishPrepare();
}

void CityEventView::drawOnePage() {
    jumpA_ = jumpB_ = 0;
    // Counts the rows run since the player last acted. Jumps that reach each row at most once need
    // no more than pageCount_ rows, so with 3 rows a fourth in one go proves a circle. This also
    // bounds the calls that jumpEvent and drawOnePage make to each other.
    if (++rowsWithoutPage_ > pageCount_) {
        endBrokenScript("the rows jump in a circle");
        return;
    }
    // Pages shown in a circle, or views handing over to each other for ever, stop here.
    if (++eventRows_ > kMaxEventRows) {
        endBrokenScript("more than " + std::to_string(kMaxEventRows) + " rows in one event");
        return;
    }
    const engine::Value& row = script_[static_cast<std::size_t>(page_)];
    // A row holds its id, its command and, if it needs one, an argument; only the first two are
    // required.
    if (row.asArray().size() < 2) {
        endBrokenScript("row " + std::to_string(page_ + 1) + " has no command");
        return;
    }
    int command = VeskUtil::intFieldAt(row, 1);
    // An absent argument reads as an empty one.
    std::string text = row.asArray().size() > 2 ? row.asArray()[2].asString() : std::string();
    // Commands: 1 is a line of the player, 2 a line of the company, 3 a branch, 4 hints and 5 a
    // jump to a row id. 100 ends the event, 101 passes it to a new view behind a white-out and 102
    // does so without one. After 1, 2 or 4 the script rests until the player acts.
    switch (command) {
        case 100:
            onFinishPrepare();
            return;
        case 101:
            handOver(false);
            return;
        case 102:
            handOver(true);
            return;
        case 3:
            onBranch(text);
            return;
        case 4:
            openHints(text);
            return;
        case 5:
            jumpEvent(VeskUtil::parseInt(text));
            return;
        case 1:
            showNamePlate(kUpper, "俺");
            tintSides(true);
            showText(kUpperTextTag, text, EventScreenLayout::upperTextY());
            return;
        case 2:
            showNamePlate(kLower,
                          inside_ ? getPresidentName(company_) : getEntranceWorkerName(company_));
            if (!mainImageShown_) {
                onMainImageAppear(true);
                mainImageShown_ = true;
            }
            tintSides(false);
            // From here command 2 does the same as a number not listed above, which only puts its
            // text in the lower window and leaves plates, colours and picture as they are.
            [[fallthrough]];
        default:
            showText(kLowerTextTag, text, EventScreenLayout::lowerTextY());
            return;
    }
}

void CityEventView::showNamePlate(int side, const std::string& name) {
    engine::Node* plate = childByTag(side == kUpper ? kUpperPlateTag : kLowerPlateTag);
    // A visible plate already bears its name. The name cannot change later, because company_ and
    // inside_ stay as init set them.
    if (plate->isVisible())
        return;
    plate->setVisible(true);
    auto* label =
        static_cast<engine::Label*>(childByTag(side == kUpper ? kUpperNameTag : kLowerNameTag));
    label->setString(name);
    label->setVisible(true);
    // Centred again, now that the real name has replaced the blank one.
    ViewHelper::setCenter(label, 45, nameY(side));
}

void CityEventView::tintSides(bool upperSpeaks) {
    childByTag(kUpperWindowTag)->setColor(upperSpeaks ? kWhite : kGreyWindow);
    childByTag(kUpperPlateTag)->setColor(upperSpeaks ? kUpperPlateLit : kUpperPlateDim);
    childByTag(kLowerWindowTag)->setColor(upperSpeaks ? kGreyWindow : kWhite);
    childByTag(kLowerPlateTag)->setColor(upperSpeaks ? kLowerPlateDim : kLowerPlateLit);
}

void CityEventView::showText(int textTag, const std::string& text, float y) {
    // Tells handOver that this view has shown the player something; an empty text, which clears
    // the window, counts too.
    pageShown_ = true;
    auto* label = static_cast<engine::Label*>(childByTag(textTag));
    label->setString(text.empty() ? text : VeskUtil::changeSeparatorToChLine(text, "+"));
    ViewHelper::setOriginWithOutAnchor(label, 15, y);
}

void CityEventView::handOver(bool reborn) {
    // A view that shows nothing and leaves the state as it found it would hand over to its own
    // copy, and that one to the next, for ever.
    if (!pageShown_ &&
        VeskUtil::getIntValueUserDefault(companyStateKey(company_)) == stateAtOpening_) {
        endBrokenScript("row " + std::to_string(page_ + 1) + " hands the event over to itself");
        return;
    }
    busy_ = true;
    // The next view reads the saved state anew and picks its script from that. If an offer was
    // paid in state 6, the company now stands at 7 and script 3 follows.
    engine::Dict next{{"objId", company_}, {"rows", eventRows_}};
    if (reborn)
        next.set("isReborn", 1);
    tellSink(ViewEvent::onCityEventGotoNextEvent, next);
    // Has to be set before the view closes, or onFinish would also report the event as finished.
    handedOver_ = true;
    if (reborn)
        onFinish();
    else
        onFinishPrepare();
}

void CityEventView::onBranch(const std::string& argument) {
    Branch branch;
    if (!parseBranch(argument, branch)) {
        endBrokenScript("row " + std::to_string(page_ + 1) + " has a branch without its parts");
        return;
    }
    // Kept in members because the answer to an offer arrives later, through eventFromView.
    // drawOnePage clears them with each row, so they belong to the branch being asked.
    jumpA_ = branch.jumpA;
    jumpB_ = branch.jumpB;
    cost_ = 0;
    checkIfFlagTerms(branch.kind, branch.value, branch.extra);
}

void CityEventView::checkIfFlagTerms(const std::string& kind, int value, int extra) {
    // Compares the state found at opening, not the saved one that init has moved on. With
    // "ArchiveFlag_4", a view opened at 3 has saved 4 but still takes jump B; opened again at 4,
    // it takes jump A.
    if (kind == "ArchiveFlag") {
        jumpEvent(stateAtOpening_ < value ? jumpB_ : jumpA_);
        return;
    }
    // Any other kind draws nothing, and the next touch goes on to the following row.
    if (kind != "PurchaseFlag")
        return;
    cost_ = value;
    int money = VeskUtil::getIntValueUserDefault(SAVED_KEY_CURRENT_MONEY);
    bool enough = money >= cost_;
    // The level in extra is only shown as advice beside the current one; money alone decides which
    // dialog appears.
    std::string recommended = VeskUtil::formatNumbers("※推奨   説明会Lv%d以上(現在Lv%d)", extra,
                                                      VeskGlobalData::checkArchive(2));
    engine::Dict params{
        {"objId", company_},
        {"detailType", enough ? kPayDialog : kShortDialog},
        {"mainMessage", VeskUtil::formatNumbers("人事力を%d使用しますか？+", cost_) + recommended},
        {"subMessage",
         VeskUtil::formatNumbers(enough ? "現在の人事力 %d" : "現在の人事力 %d(足りない)", money)}};
    engine::Ref<CommonDialogView> dialog = CommonDialogView::create(params, this);
    if (!dialog)
        return;
    pageShown_ = true;
    dialog->setName("offerDialog");
    if (enough) {
        nameButton(dialog->childByTag(CommonDialogView::kSingleOrLeftButtonTag),
                   "offerDeclineButton");
        nameButton(dialog->childByTag(CommonDialogView::kRightButtonTag), "offerPayButton");
    } else {
        nameButton(dialog->childByTag(CommonDialogView::kSingleOrLeftButtonTag), "offerOkButton");
    }
    liftAboveLowerWindow(dialog);
    addChild(dialog, kOverlayZ);
}

// The offer's buttons hang under its window; the dialog moves up until they stand over the lower
// speaker's name plate, so the question being answered stays in sight under them, as far as the
// dialog's window stays on the screen.
void CityEventView::liftAboveLowerWindow(engine::Node* dialog) {
    // Starting from the plate's top means that buttons already above it ask for no rise. If the
    // plate's top is at 200 and the lowest button ends at 150, the dialog wants to go up by 50.
    float lowest = EventScreenLayout::lowerPlateTop();
    for (int tag : {CommonDialogView::kSingleOrLeftButtonTag, CommonDialogView::kRightButtonTag}) {
        engine::Node* button = dialog->childByTag(tag);
        if (button && button->childCount() > 0)
            lowest = std::min(
                lowest,
                DesignSpace::toDesign(button->children().front()->worldBoundingBox()).origin.y);
    }
    float rise = EventScreenLayout::lowerPlateTop() - lowest;
    if (engine::Node* window = dialog->childByTag(CommonDialogView::kWindowTag)) {
        engine::Vec2 centre = DesignSpace::toDesign(window->convertToWorldSpace({0, 0}));
        float half = window->contentSize().height / DesignSpace::scale() / 2;
        // What is left between the top of the dialog's window and the top of the upper message
        // window. With only 30 left, a wanted rise of 50 becomes 30; with nothing left, the dialog
        // stays where it is.
        float room = EventScreenLayout::upperWindowTop() - (centre.y + half);
        rise = std::min(rise, room);
    }
    if (rise > 0)
        dialog->setPosition(ViewHelper::getScalePos(0, rise));
}

void CityEventView::openHints(const std::string& argument) {
    engine::Array ids = VeskUtil::splitString(argument, "+");
    engine::Ref<CityEventHintDetailView> hints =
        CityEventHintDetailView::create({{"hintIds", ids}}, this);
    // The script rests on this row until the hint window reports its closing, which eventFromView
    // turns into onPaging.
    pageShown_ = true;
    if (hints)
        addChild(hints, kOverlayZ);
}

// Looks for the id in the first column, not for a position: with the ids 10, 20 and 30, a jump to
// 30 sets page_ to 2. Among equal ids the first row wins. The target is drawn at once, without a
// touch.
void CityEventView::jumpEvent(int id) {
    for (int i = 0; i < pageCount_; ++i) {
        const engine::Value& row = script_[static_cast<std::size_t>(i)];
        if (VeskUtil::intFieldAt(row, 0) == id) {
            page_ = i;
            drawOnePage();
            return;
        }
    }
    endBrokenScript("no row " + std::to_string(id) + " to jump to");
}

void CityEventView::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == ViewEvent::onCloseCityEventHintDetailView) {
        onPaging();
        return;
    }
    // An offer's answer is an array with the detailType as its second element; anything shorter is
    // dropped.
    if (!object.isArray() || object.asArray().size() < 2)
        return;
    onOfferAnswer(name, object.asArray()[1].asInt());
}

// Paying leads to jump A; declining, closing the notice of too little money, or no longer having
// enough leads to jump B. Other pairs of event and detailType do nothing.
void CityEventView::onOfferAnswer(const std::string& name, int detailType) {
    rowsWithoutPage_ = 0;
    if (name == ViewEvent::onCommonDialogRightButton && detailType == kPayDialog) {
        int money = VeskUtil::getIntValueUserDefault(SAVED_KEY_CURRENT_MONEY);
        // The money may have changed since the question: never pay with what is not there.
        if (money < cost_) {
            engine::Log::write("event offer: " + std::to_string(money) + " no longer covers " +
                               std::to_string(cost_) + "; not paid");
            jumpEvent(jumpB_);
            return;
        }
        payOffer(money);
        jumpEvent(jumpA_);
    } else if ((name == ViewEvent::onCommonDialogLeftButton && detailType == kPayDialog) ||
               (name == ViewEvent::onCloseCommonDialogView && detailType == kShortDialog)) {
        jumpEvent(jumpB_);
    }
}

// The money goes and the company moves on together, or neither does.
void CityEventView::payOffer(int money) {
    // Made before the first write and alive until the method returns, so that it spans both. The
    // caller has already checked that money covers cost_.
    VeskUtil::SaveBatch batch;
    VeskUtil::setValueToUserDefault(SAVED_KEY_CURRENT_MONEY, money - cost_, VeskUtil::kIntValue);
    // Counts on from the saved state, not from stateAtOpening_: an event opened at 3 was saved as
    // 4 and now becomes 5.
    std::string key = companyStateKey(company_);
    VeskUtil::setValueToUserDefault(
        key, VeskUtil::addSaturated(VeskUtil::getIntValueUserDefault(key), 1), VeskUtil::kIntValue);
}

// To the sink a broken script ends like a complete one, with the usual white-out and finish. The
// state that init saved stays as it is.
void CityEventView::endBrokenScript(const std::string& why) {
    engine::Log::write("event script " + scriptPath_ + ": " + why + "; the event ends here");
    onFinishPrepare();
}

void CityEventView::onFinishPrepare() {
    busy_ = true;
    // A second call while the white-out runs adds no second sheet and does not schedule the finish
    // again.
    if (closing_)
        return;
    closing_ = true;
    engine::Ref<engine::Sprite> white = engine::Sprite::create("Images/util/simple_white_poly.png");
    ViewHelper::setScale(white, 320, ViewHelper::backgroundCoverHeight());
    ViewHelper::setOrigin(white, 0, ViewHelper::backgroundCoverHeight());
    white->setOpacity(0);
    addChild(white, kOverlayZ);
    ViewHelper::viewFade(white, kFadeSeconds, true);
    scheduleOnce(
        "finish", [this] { onFinish(); }, kWhiteOutSeconds);
}

void CityEventView::onFinish() {
    // A reborn hand-over comes here directly, without the white-out, so a finish that is still
    // waiting must not run as well.
    unschedule("finish");
    closeView([this] {
        // After a hand-over the sink has already been told of the next event, so it gets no finish
        // for this one.
        if (!handedOver_)
            tellSink(ViewEvent::onCityEventViewFinish, company_);
    });
}
