/*
 * Draws the info tab and serves as the hub for the views opened from it. The dictionary buttons,
 * the dictionaries and the sheets are created with the scene as their sink and report to
 * eventFromView, which opens the next sheet, closes the dictionary or hands a tutorial event up to
 * the parent. The switches read their state from the saved settings and the sound manager, so the
 * scene itself keeps only dictionaryOpen_. That flag decides whether the web views may be shown or
 * hidden, which makes the order of calls matter when a dictionary opens or closes.
 */
#include "src/info/InfoScene.h"

#include <algorithm>

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hire/CharaDetailView.h"
#include "src/hire/DocDetailView.h"
#include "src/hunt/MaterialDetailView.h"
#include "src/info/DictionaryListView.h"
#include "src/ui/VeskButtonListView.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kFont = "app_fonts/mincho_font.fnt";
constexpr const char* kRoomPicture = "Images/events/event_bg_room.png";
// The sheets opened from the dictionary are there for browsing.
constexpr int kBrowsing = 1;
constexpr int kShareTutorial = 39;
// The dictionary buttons' lower edge on a 2:3 screen, and how far above it the switches' menu
// points lie: the switches stand just under the buttons.
constexpr float kDictionaryButtonsBottom = 330;
constexpr float kSwitchesBelow = 37;
// The sound switch shows what a press will do.
constexpr const char* kSoundOffPicture = "Images/info/info_button_sound_off.png";
// Stands on the button while the sound is off; addSwitches and onChangeSoundState both have to
// keep this pairing.
constexpr const char* kSoundOnPicture = "Images/info/info_button_sound_on.png";
// The card switch shows the current setting.
constexpr const char* kNoDialogPicture = "Images/info/info_button_boost_dialog_on.png";
constexpr const char* kDialogPicture = "Images/info/info_button_boost_dialog_off.png";

// Read from the saved settings at each call, so there is no copy in the scene to keep in step with
// them.
bool isDialogCut() {
    return VeskUtil::getIntValueUserDefault(SAVED_KEY_BOOST_ITEM_DIALOG_CUT) != 0;
}

}  // namespace

// The parent is not known here: the caller still has to run init with it, which draws the whole
// tab.
engine::Ref<InfoScene> InfoScene::create() {
    return engine::make<InfoScene>();
}

bool InfoScene::init(VeskCallBack* parent) {
    if (!BaseScene::init(parent))
        return false;
    setTouchEnabled(true);
    dictionaryOpen_ = false;
    addBackground();
    addTotal();
    addInfoButtons();
    addSwitches();
    addLayer("secondLayer");
    drawWebAds();
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });
    addLayer("secondView");
    return true;
}

void InfoScene::addBackground() {
    addObject("bgSprite", createSimpleImage(kRoomPicture, {0, 568}, {320, 568}, true));
    ViewHelper::addBackgroundTopBand(this, kRoomPicture);
}

void InfoScene::addTotal() {
    engine::Ref<engine::Sprite> plate =
        engine::Sprite::create("Images/words_bg/word_bg_material_cell.png");
    ViewHelper::setScale(plate, 280, 50);
    ViewHelper::setCenterAsHalfAnchor(plate, 160, VeskUtil::convert480HeightToScreenHeight(440));
    addChild(plate);

    engine::Ref<engine::LabelBMFont> title =
        ViewHelper::createBMLabel("採用した累計人数", kFont, {0, 0, 0}, 0.65f);
    ViewHelper::setCenterAsHalfAnchor(title, 160, VeskUtil::convert480HeightToScreenHeight(448));
    addChild(title);

    int total = VeskUtil::getIntValueUserDefault(SAVED_KEY_TOTAL_HIRE_COUNT);
    engine::Ref<engine::LabelBMFont> count =
        ViewHelper::createBMLabel(std::to_string(total) + "人", kFont, {128, 0, 0}, 0.7f);
    // The 16 units are taken off after the conversion, so the number keeps the same distance below
    // the title on every screen height.
    ViewHelper::setCenterAsHalfAnchor(count, 160,
                                      VeskUtil::convert480HeightToScreenHeight(448) - 16);
    addChild(count);
    addObject("totalLabel", count);
}

// The two lists and the positions go together by index. The button's number, 1 for students and 2
// for words, comes back through eventFromView and ends up as the dictionary's "drawType", so a new
// order of the pictures would open the wrong dictionary.
void InfoScene::addInfoButtons() {
    engine::Array pictures{"Images/info/info_button_charas.png",
                           "Images/info/info_button_material.png"};
    // The base position is passed as text, "x_y" in whole units: a converted height of 418.6 would
    // give "5_418".
    engine::Dict params{
        {"parent", engine::Ref<engine::Object>(this)},
        {"callBackId", ViewEvent::onInfoButton},
        {"basePos", "5_" + std::to_string(static_cast<int>(VeskUtil::convert480HeightToScreenHeight(
                               kDictionaryButtonsBottom)))},
        {"posList", engine::Array{"20_0", "170_0"}},
        {"imageNameList", pictures},
        {"imageNameListActive", pictures}};
    engine::Ref<VeskButtonListView> buttons = VeskButtonListView::create(params, this);
    // The same dictionary can be opened again after it was closed.
    buttons->ignoreActiveButtonTap = false;
    // The tags count from 1 in the order of the pictures; both children must exist, as they are
    // used without a check.
    buttons->childByTag(1)->setName("charaDictionaryButton");
    buttons->childByTag(2)->setName("materialDictionaryButton");
    addChild(buttons, 0, kInfoButtonsTag);
    addObject("infoButtons", buttons);
}

// The switches stand just under the dictionary buttons on every screen height, never over them.
float InfoScene::switchesY() {
    // The distance is added after the conversion, so it stays 37 units whatever the screen height.
    return VeskUtil::convert480HeightToScreenHeight(kDictionaryButtonsBottom) + kSwitchesBelow;
}

void InfoScene::addSwitches() {
    bool soundOn = VeskSoundManager::sharedManager()->isSoundOn();
    engine::Ref<engine::Menu> sound =
        ViewHelper::createImageButtonAsSingle(soundOn ? kSoundOffPicture : kSoundOnPicture,
                                              [this](engine::MenuItem*) { onChangeSoundState(); });
    ViewHelper::setOrigin(sound, 240, switchesY());
    addChild(sound);
    // The name is what enableButtons and onChangeSoundState find the switch by; the same holds for
    // "boostButton" below.
    addObject("soundButton", sound);

    engine::Ref<engine::Menu> boost =
        ViewHelper::createImageButtonAsSingle(isDialogCut() ? kNoDialogPicture : kDialogPicture,
                                              [this](engine::MenuItem*) { onChangeDialogState(); });
    ViewHelper::setOrigin(boost, 90, switchesY());
    addChild(boost);
    addObject("boostButton", boost);
}

void InfoScene::addLayer(const std::string& name) {
    engine::Ref<engine::Layer> layer = engine::Layer::create();
    addChild(layer);
    addObject(name, layer);
}

bool InfoScene::onTouchBegan(engine::Touch&) {
    return true;
}

void InfoScene::mainLoop(float) {}

// Routes an event by its name; one that matches no branch is dropped. Only the tutorial event
// travels on to the parent, the others are settled here.
void InfoScene::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == ViewEvent::onTutorialEvent) {
        sendToParent(name, object);
    } else if (name == ViewEvent::onInfoButton) {
        onInfoButton(object.asInt());
    } else if (name == ViewEvent::onCloseDictionaryList) {
        onCloseDictionaryList();
    } else if (name == ViewEvent::onDictionaryResumeSelect) {
        // The tag lets onTutorialDialogDone find this sheet again; the posting form and the word
        // detail need none.
        addChild(CharaDetailView::create({{"objId", object}, {"drawType", kBrowsing}}, this), 0,
                 kResumeTag);
    } else if (name == ViewEvent::onDictionaryFormSelect) {
        addChild(DocDetailView::create({{"objId", object}, {"drawType", kBrowsing}}, this));
    } else if (name == ViewEvent::onDictionaryMaterialSelect) {
        addChild(MaterialDetailView::create({{"objId", object}, {"drawType", kBrowsing}}, this));
        // The dictionary's close button stays hidden until the word detail reports
        // onCloseMaterialDetailView, so both events must be kept as a pair.
        showDictionaryClose(false);
    } else if (name == ViewEvent::onCloseMaterialDetailView) {
        showDictionaryClose(true);
    } else if (name == ViewEvent::onTutorialDialogDone) {
        onTutorialDialogDone(object.asInt());
    }
}

// The dictionary is added without a tag, so it is looked up by its type among the children. With
// none open the call does nothing.
void InfoScene::showDictionaryClose(bool shown) {
    for (const auto& child : children()) {
        if (auto* dictionary = dynamic_cast<DictionaryListView*>(child.get()))
            dictionary->showCloseButton(shown);
    }
}

// Once the share tutorial has been read, the open résumé shares at once.
void InfoScene::onTutorialDialogDone(int tutorial) {
    if (tutorial != kShareTutorial)
        return;
    // A résumé closed in the meantime gives a null pointer here, and the call is skipped.
    if (auto* resume = dynamic_cast<CharaDetailView*>(childByTag(kResumeTag)))
        resume->onFinishShareTutorial();
}

// Opens dictionary 1 or 2 over the tab; another number only makes the button's sound.
// dictionaryOpen_ has to be set last: the web views are hidden by onFullScreenEvent, which does
// nothing once the flag is true.
void InfoScene::onInfoButton(int id) {
    VeskSoundManager::playCommandButtonSound();
    if (id != 1 && id != 2)
        return;
    engine::Ref<DictionaryListView> dictionary =
        DictionaryListView::create({{"drawType", id}}, this);
    dictionary->setName(id == 1 ? "charaDictionary" : "materialDictionary");
    addChild(dictionary);
    dictionary->drawDictionary();
    enableButtons(false);
    sendToParent(ViewEvent::lockBottomTab);
    onFullScreenEvent(true);
    dictionaryOpen_ = true;
}

// Undoes onInfoButton. The call inside enableButtons has no effect on the web views because the
// flag is still set; they come back through the last line, which therefore has to follow the
// clearing of the flag.
void InfoScene::onCloseDictionaryList() {
    sendToParent(ViewEvent::unLockBottomTab);
    enableButtons(true);
    dictionaryOpen_ = false;
    onFullScreenEvent(false);
}

// Rests or wakes the three controls together and asks for the opposite state of the web views:
// enable false means hide true.
void InfoScene::enableButtons(bool enable) {
    for (const char* name : {"infoButtons", "soundButton", "boostButton"})
        enableObject(name, enable);
    onFullScreenEvent(!enable);
}

// While a dictionary is open, the web views keep the state they had when it opened, so a
// full-screen event in between, such as one from a closing sheet, cannot bring them up over the
// dictionary.
void InfoScene::onFullScreenEvent(bool hide) {
    if (!dictionaryOpen_)
        hideWebViews(hide);
}

// The picture is chosen from the state before the switch: with the sound on, the press turns it
// off and the button then offers to turn it on.
void InfoScene::onChangeSoundState() {
    auto* button = dynamic_cast<engine::Menu*>(getObject("soundButton"));
    if (VeskSoundManager::sharedManager()->isSoundOn()) {
        ViewHelper::changeSingleMenuButtonImage(button, kSoundOnPicture);
        VeskSoundManager::disableSound();
    } else {
        ViewHelper::changeSingleMenuButtonImage(button, kSoundOffPicture);
        VeskSoundManager::enableSound();
    }
    // Comes after the switch, so the press is played under the new setting.
    VeskSoundManager::playCommandButtonSound();
}

// Flips the saved number between 0 and 1. Starting from 0, cut becomes true, 1 is stored and the
// button shows kNoDialogPicture, the same choice addSwitches makes when the tab is next drawn.
void InfoScene::onChangeDialogState() {
    auto* button = dynamic_cast<engine::Menu*>(getObject("boostButton"));
    bool cut = !isDialogCut();
    VeskUtil::setValueToUserDefault(SAVED_KEY_BOOST_ITEM_DIALOG_CUT, cut ? 1 : 0,
                                    VeskUtil::kIntValue);
    ViewHelper::changeSingleMenuButtonImage(button, cut ? kNoDialogPicture : kDialogPicture);
    VeskSoundManager::playCommandButtonSound();
}
