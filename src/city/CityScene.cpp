/*
 * Builds the city map and keeps each company's picture in step with its saved state. The nodes are
 * stored under numbered names, so a redraw finds them again and reads the state afresh. A tap puts
 * an event or the player's company view into the "secondView" layer and locks the bottom tabs and
 * the map buttons. The opened view answers through eventFromView, and its closing message redraws
 * the map, continues the tutorial, starts the ending or unlocks everything. A lock taken on
 * opening therefore lasts until the matching message arrives.
 */
#include "src/city/CityScene.h"

#include <algorithm>

#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/city/CityEventView.h"
#include "src/company/MyCompanyView.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/shell/TutorialGameFlowView.h"
#include "src/shell/VeskTabHost.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/CelebrationBurst.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kCityPicture = "Images/city/city_bg.png";

// Indexed by company number, so entry 0 is an empty filler and the order of the rows must not
// change. The button text is the end of the picture's file name.
struct CompanyPlace {
    float x;
    float y;
    const char* button;
};

// The top-right corner of each company's circle; those at the left edge keep the whole circle on
// the screen.
constexpr CompanyPlace kPlaces[] = {
    {0, 0, ""},        {70, 365, "jason"},  {140, 420, "cyber"},
    {100, 270, "dqn"}, {250, 450, "livo"},  {300, 360, "hado"},
    {70, 190, "pine"}, {200, 192, "yomin"}, {320, 240, "bank"},
};
constexpr float kCircleSize = 70;
// The lock label is written small enough to stay inside the circle, a little below its middle
// (the company's name plate is at the circle's top).
constexpr float kLockLabelScale = 0.55f;
constexpr float kLockLabelDrop = 3;
// "Clear!" is written across the middle of the circle, inside it.
constexpr float kClearScale = 0.9f;
// The new-event mark stands on the circle's top edge, above the name plate.
constexpr float kMarkRise = 30;
// States from this one on count as cleared: they show "Clear!" and are what the ending waits for.
constexpr int kClearedState = 10;
constexpr float kFadeSeconds = 0.2f;
constexpr const char* kScoreFont = "app_fonts/score_font.fnt";
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kLockedTint{128, 128, 128};
constexpr engine::Color3B kTutorialTint{80, 80, 80};

// Makes the key under which a company's node is stored, for example "companyButton" and 3 give
// "companyButton3". Adding and looking up must use the same base text.
std::string named(const char* base, int company) {
    return base + std::to_string(company);
}

// Reads the saved value on each call and keeps no copy, so a redraw after an event sees the state
// that event left behind.
int companyState(int company) {
    return VeskUtil::getIntValueUserDefault(
        VeskUtil::numberedKey(SAVED_KEY_COMPANY_STATES, company));
}

// Picks the number in the friendship picture's file name: states up to 4 give 0, 5 to 8 give 1,
// and 9 or more give 2.
int friendshipLevel(int state) {
    if (state <= 4)
        return 0;
    return state <= 8 ? 1 : 2;
}

bool hasNewEvent(int state) {
    return state == 1 || state == 2 || state == 5 || state == 9;
}

}  // namespace

engine::Ref<CityScene> CityScene::create() {
    return engine::make<CityScene>();
}

bool CityScene::init(VeskCallBack* parent) {
    if (!BaseScene::init(parent))
        return false;
    setTouchEnabled(true);
    addObject("bgSprite", createSimpleImage(kCityPicture, {0, 568}, {320, 568}, true));
    ViewHelper::addBackgroundTopBand(this, kCityPicture);
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });
    // Must be set before the companies are added, because addCompany reads it to darken the
    // buttons that the tutorial keeps closed.
    firstTutorial_ = VeskGlobalData::getTutorialState(0) == 0;
    for (int company = 1; company <= kCompanyCount; ++company)
        addCompany(company);
    addBackHomeButton();
    // Holds the views opened over the map. openEvent looks it up by name, so it has to exist
    // before an event can open.
    engine::Ref<engine::Layer> secondView = engine::Layer::create();
    addChild(secondView);
    addObject("secondView", secondView);
    sendToParent(ViewEvent::onTutorialEvent, 0);
    // An ending the game was closed before showing (every company cleared, the ending not yet
    // seen) plays as soon as the city is open again, so a player is never left without it. It
    // holds the screen as the first one does: from this moment nothing else opens over it or
    // under it.
    if (!firstTutorial_ && checkGameClear()) {
        // Tabs and buttons are locked at once, while the ending itself opens from the scheduler
        // and not inside init.
        sendToParent(ViewEvent::lockBottomTab);
        enableButtons(false);
        scheduleOnce(
            "missedEnding", [this] { onGotoEndingEvent(); }, 0);
    }
    return true;
}

bool CityScene::onTouchBegan(engine::Touch&) {
    // The map under the buttons takes the touch and does nothing with it.
    return true;
}

void CityScene::addCompany(int company) {
    const CompanyPlace& place = kPlaces[company];
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingleWithTag(
        std::string("Images/city/company_button_") + place.button + ".png",
        [this](engine::MenuItem* sender) { onCompanyButton(sender); }, company);
    ViewHelper::setScale(button, kCircleSize, kCircleSize);
    ViewHelper::setCenter(button, place.x, place.y);
    addChild(button);
    addObject(named("companyButton", company), button);

    engine::Ref<engine::Sprite> friendship =
        engine::Sprite::create("Images/city/company_friend_states_lv0.png");
    ViewHelper::setOrigin(friendship, place.x - 65, place.y - 52);
    addChild(friendship);
    addObject(named("companyState", company), friendship);

    engine::Ref<engine::Sprite> mark =
        engine::Sprite::create("Images/common/bottom_buttons/bottom_tab_new_event_icon.png");
    ViewHelper::setScale(mark, 44, 32);
    ViewHelper::setOrigin(mark, place.x - 57, place.y + kMarkRise);
    addChild(mark);
    addObject(named("companyEvent", company), mark);

    // The text is centred half a circle left of and below the stored corner: company 1 at (70,
    // 365) gets it at (35, 330). It starts hidden and reDrawCompanyState decides whether it shows.
    engine::Ref<engine::LabelBMFont> clear =
        ViewHelper::createBMLabel("Clear!", kScoreFont, {255, 255, 128}, kClearScale);
    clear->setAlignment(engine::TextAlign::Center);
    clear->setAnchorPoint({0.5f, 0.5f});
    ViewHelper::setOriginWithOutAnchor(clear, place.x - kCircleSize / 2, place.y - kCircleSize / 2);
    clear->setVisible(false);
    addChild(clear);
    addObject(named("companyClear", company), clear);

    // The redraw needs the four nodes stored above. It also sets the button's colour, so the
    // tutorial tint has to come after it or it would be painted over.
    reDrawCompanyState(company);
    if (firstTutorial_ && company != kFirstCompany)
        button->setColor(kTutorialTint);
    if (companyState(company) == 0)
        addLockLabel(company);
}

void CityScene::addLockLabel(int company) {
    const CompanyPlace& place = kPlaces[company];
    std::string text = "累計採用数\n" +
                       std::to_string(VeskGlobalData::getCompanyUnlockHireCount(company)) +
                       "人必要";
    engine::Ref<engine::LabelBMFont> label =
        ViewHelper::createBMLabel(text, kScoreFont, {255, 128, 128}, kLockLabelScale);
    label->setAlignment(engine::TextAlign::Center);
    label->setAnchorPoint({0.5f, 0.5f});
    ViewHelper::setOriginWithOutAnchor(label, place.x - kCircleSize / 2,
                                       place.y - kCircleSize / 2 - kLockLabelDrop);
    addChild(label);
}

void CityScene::addBackHomeButton() {
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingle(
        "Images/city/city_command_back.png",
        [this](engine::MenuItem*) { onGotoMyCompanyButton(); });
    ViewHelper::setOrigin(button, 150, 340);
    addChild(button);
    addObject("backHomeButton", button);
}

// Brings one company's nodes in line with its saved state. Numbers outside 1 to 8 are ignored,
// which lets the ending's company 100 pass through here harmlessly.
void CityScene::reDrawCompanyState(int company) {
    if (company < 1 || company > kCompanyCount)
        return;
    // Hidden first and shown again only at the end, so the early return for a locked company also
    // leaves it hidden.
    hideObject(named("companyClear", company), false);
    int state = companyState(company);
    engine::Node* button = getObject(named("companyButton", company));
    auto* friendship = static_cast<engine::Sprite*>(getObject(named("companyState", company)));
    engine::Node* mark = getObject(named("companyEvent", company));
    if (state == 0) {
        friendship->setVisible(false);
        mark->setVisible(false);
        button->setColor(kLockedTint);
        return;
    }
    button->setColor(kWhite);
    friendship->setVisible(true);
    ViewHelper::setSpriteTexture(friendship, "Images/city/company_friend_states_lv" +
                                                 std::to_string(friendshipLevel(state)) + ".png");
    mark->setVisible(hasNewEvent(state));
    // Sent on each redraw at state 7 or above, also while init builds the map, so the receiver can
    // get it repeatedly.
    if (state >= 7)
        sendToParent(ViewEvent::onTutorialEvent, 37);
    if (state >= kClearedState)
        hideObject(named("companyClear", company), true);
}

void CityScene::onCompanyButton(engine::MenuItem* sender) {
    VeskSoundManager::playCommandButtonSound();
    // The menu item's tag is the company number given to it in addCompany.
    int company = sender->tag();
    if (firstTutorial_ && company != kFirstCompany) {
        showTutorialPopup(120, 250);
        return;
    }
    if (companyState(company) == 0) {
        sendToParent(ViewEvent::onDialogMsg, getCompanyUnlockLv(company));
        return;
    }
    // Read before the event opens, since opening can already move the company to another state.
    // onCityEventViewFinish compares this value with the state at the end.
    stateAtOpening_ = companyState(company);
    openEvent({{"objId", company}}, true);
    sendToParent(ViewEvent::lockBottomTab);
    enableButtons(false);
}

// Used for a company's event, for the ending and for one event handing over to the next. With
// fadeIn the view starts fully transparent; a handover passes false so that it appears at once.
void CityScene::openEvent(const engine::Dict& params, bool fadeIn) {
    engine::Ref<CityEventView> event = CityEventView::createWithParamParent(params, this);
    if (!event)
        return;
    if (fadeIn) {
        event->setOpacity(0);
        ViewHelper::viewFade(event, kFadeSeconds, true);
    }
    getObject("secondView")->addChild(event);
}

void CityScene::onGotoMyCompanyButton() {
    VeskSoundManager::playCommandButtonSound();
    if (firstTutorial_) {
        showTutorialPopup(120, 250);
        return;
    }
    engine::Ref<MyCompanyView> company = MyCompanyView::create({}, this);
    if (!company)
        return;
    // The host is given a plain pointer to the view, so it is set back to nullptr when
    // onCloseMyCompanyView arrives.
    setPurchaseReceiver(company.get());
    getObject("secondView")->addChild(company);
    sendToParent(ViewEvent::lockBottomTab);
    enableButtons(false);
    sendToParent(ViewEvent::onTutorialEvent, 3);
}

void CityScene::setPurchaseReceiver(VeskCallBack* receiver) {
    if (VeskTabHost* host = tabHost())
        host->setPurchaseEventCallBackForChild(receiver);
}

// Returns the number of the dialog message that names the missing hires, not a level: a company
// that unlocks at 30 hires gives 19. A count without a message of its own gives 0.
int CityScene::getCompanyUnlockLv(int company) {
    switch (VeskGlobalData::getCompanyUnlockHireCount(company)) {
        case 8:
            return 18;
        case 30:
            return 19;
        case 100:
            return 20;
        case 200:
            return 21;
        case 400:
            return 22;
        default:
            return 0;
    }
}

// True only while the ending is still unseen and all eight companies have reached state 10; a
// single one at 9 is enough for false.
bool CityScene::checkGameClear() {
    if (VeskGlobalData::getTutorialState(kEndingTutorial) != 0)
        return false;
    for (int company = 1; company <= kCompanyCount; ++company) {
        if (companyState(company) < kClearedState)
            return false;
    }
    return true;
}

void CityScene::onGotoEndingEvent() {
    openEvent({{"objId", CityEventView::kOwnCompany}}, true);
}

// Switches the map's buttons together and reports the opposite value as the full-screen state:
// buttons off means a view covers the map.
void CityScene::enableButtons(bool enable) {
    for (int company = 1; company <= kCompanyCount; ++company)
        enableObject(named("companyButton", company), enable);
    enableObject("backHomeButton", enable);
    onFullScreenEvent(!enable);
}

void CityScene::mainLoop(float) {}

void CityScene::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == ViewEvent::onTutorialEvent || name == ViewEvent::onDialogMsg ||
        name == ViewEvent::updatePurchaseItemInfo) {
        sendToParent(name, object);
    } else if (name == ViewEvent::onCloseMyCompanyView) {
        sendToParent(ViewEvent::unLockBottomTab);
        setPurchaseReceiver(nullptr);
        enableButtons(true);
    } else if (name == ViewEvent::onCityEventGotoNextEvent) {
        // stateAtOpening_ is left alone here, so a chain of events is still measured against the
        // state before the first one.
        openEvent(object.asDict(), false);
    } else if (name == ViewEvent::onCityEventViewFinish) {
        onCityEventViewFinish(object.asInt());
    } else if (name == ViewEvent::onBottomTabTapped) {
        // Places the balloon according to the tapped tab, 64 units a step: a value of 3 gives x =
        // 120.
        showTutorialPopup(static_cast<float>(object.asInt() * 64 - 72), 155);
    } else if (name == ViewEvent::onTextTutorialDone) {
        onTextTutorialDone(object.asInt());
    } else if (name == ViewEvent::onCloseTutorialGameFlowView) {
        sendToParent(ViewEvent::unLockBottomTab);
        sendToParent(ViewEvent::onTutorialEvent, 2);
    }
}

// Runs when an event chain ends. A company going from 9 to 10 gets the burst, one that was already
// at 10 does not, and with no recorded opening state the fallback of 10 also prevents it.
void CityScene::onCityEventViewFinish(int company) {
    reDrawCompanyState(company);
    // A company cleared by the event just seen.
    if (company >= 1 && company <= kCompanyCount &&
        stateAtOpening_.value_or(kClearedState) < kClearedState &&
        companyState(company) >= kClearedState)
        CelebrationBurst::playOn(getObject(named("companyClear", company)));
    if (company == CityEventView::kOwnCompany) {
        sendToParent(ViewEvent::onTutorialEvent, kEndingTutorial);
        // Stored before checkGameClear is asked below; otherwise the ending would start again each
        // time it finished.
        VeskGlobalData::setTutorialState(kEndingTutorial);
    }
    if (firstTutorial_) {
        // The buttons stay off until the tutorial's last page.
        sendToParent(ViewEvent::onTutorialEvent, 1);
        sendToParent(ViewEvent::DisableIgnoreButtonTap);
        firstTutorial_ = false;
        return;
    }
    if (checkGameClear()) {
        onGotoEndingEvent();
        return;
    }
    sendToParent(ViewEvent::unLockBottomTab);
    enableButtons(true);
}

// Step 1 opens the game flow help, whose closing message asks for step 2. Only step 2 frees the
// buttons and stores steps 0 to 2 as done.
void CityScene::onTextTutorialDone(int id) {
    if (id == 1) {
        openGameFlowHelp();
    } else if (id == 2) {
        enableButtons(true);
        for (int step : {0, 1, 2})
            VeskGlobalData::setTutorialState(step);
    }
}

void CityScene::openGameFlowHelp() {
    engine::Ref<TutorialGameFlowView> help = TutorialGameFlowView::createWithParamParent(1, this);
    help->setOpacity(0);
    ViewHelper::viewFade(help, kFadeSeconds, true);
    getObject("secondView")->addChild(help);
}

void CityScene::showTutorialPopup(float x, float y) {
    engine::Ref<AutoFadeSpriteView> popup =
        AutoFadeSpriteView::createWithFilePath("Images/tutorial/first_tutorial_msg.png");
    ViewHelper::setScale(popup, 85, 60);
    ViewHelper::setOrigin(popup, x, y);
    addChild(popup);
    popup->initForDraw(nullptr, 0, 0.2f, 0.1f, 0.2f);
}
