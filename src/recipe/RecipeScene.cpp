/*
 * Runs the desk where a hint is chosen, its slots are filled with words and a form is created from
 * them. The views it opens all report to eventFromView, which sends each event to the step that
 * follows: the hint list to onHintSelected, a tapped slot to the word chooser, the chooser back to
 * the slot, the animation to success or failure. Each step that opens something locks the bottom
 * tab or switches buttons off, and the step that ends it has to undo exactly that. resultObjId_
 * carries the outcome of a creation from onExec to the form shown at the end.
 */
#include "src/recipe/RecipeScene.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/hire/DocDetailView.h"
#include "src/recipe/RecipeBackdrop.h"
#include "src/recipe/RecipeCreationAnimView.h"
#include "src/recipe/RecipeHintTableView.h"
#include "src/recipe/RecipeMaterialListView.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kDeskPicture = "Images/recipe/recipe_bg.png";
constexpr const char* kTapIcon = "Images/tutorial/help_tap_icon.png";
constexpr const char* kCheerSound = "Sounds/se_joy_cheer.mp3";
constexpr float kCommandTop = 181;
constexpr float kSlideSeconds = 0.2f;
// Tutorial steps of the desk: 5 is the first harvested word, 6 the desk's own introduction.
constexpr int kFirstWordStep = 5;
constexpr int kDeskStep = 6;
constexpr int kHintShownStep = 8;
constexpr int kChooserStep = 9;
constexpr int kSlotFilledStep = 10;
constexpr int kFormMadeStep = 12;
// These two go out with onDialogMsg as message numbers; they are not tutorial steps, though they
// fall in gaps between the steps' numbers.
constexpr int kNoWordsMessage = 7;
constexpr int kWrongCountMessage = 11;
// A discovered form; a hired student (2) stays hired when the form is made again.
constexpr int kFormDiscovered = 1;

}  // namespace

engine::Ref<RecipeScene> RecipeScene::create() {
    return engine::make<RecipeScene>();
}

bool RecipeScene::init(VeskCallBack* parent) {
    if (!BaseScene::init(parent))
        return false;
    setTouchEnabled(true);
    hasHintListOffset_ = false;
    resultObjId_ = 0;
    hintListOffset_ = {0, 0};

    addObject("bgSprite", createSimpleImage(kDeskPicture, {0, 568}, {320, 568}, true));
    ViewHelper::addBackgroundTopBand(this, kDeskPicture);
    addButton("hintButton", "Images/recipe/recipe_hint_button.png", {160, 400},
              &RecipeScene::onHint);
    engine::Ref<RecipeHintDetailView> hint = RecipeHintDetailView::create(this);
    ViewHelper::setOrigin(hint, 0, 0);
    addChild(hint);
    addObject("detailView", hint);
    // The desk's two commands stand clear above the tab bar.
    addButton("execButton", "Images/recipe/recipe_exec_button.png", {80, kCommandTop},
              &RecipeScene::onExec);
    // The flag says whether the object shows: false takes the button away, and onHintSelected
    // brings it back with true.
    hideObject("execButton", false);
    addButton("cancelButton", "Images/recipe/recipe_cancel_button.png", {240, kCommandTop},
              &RecipeScene::onCancel);
    hideObject("cancelButton", false);

    drawWebAds();
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });
    engine::Ref<engine::Layer> secondView = engine::Layer::create();
    addChild(secondView);
    addObject("secondView", secondView);
    // Runs last, when the desk's objects are in place, because it adds the pointer over the hint
    // button and sends events to the parent.
    startTutorial();
    return true;
}

// Takes a member function pointer, so one lambda serves every desk button, and registers the
// button by name, which is how hideObject and enableObject reach it later.
void RecipeScene::addButton(const std::string& name, const std::string& path, engine::Vec2 origin,
                            void (RecipeScene::*handler)()) {
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingle(
        path, [this, handler](engine::MenuItem*) { (this->*handler)(); });
    ViewHelper::setOrigin(button, origin.x, origin.y);
    addChild(button);
    addObject(name, button);
}

// Has three outcomes: nothing once step 6 is set, the "no words" message while step 5 is unset,
// and otherwise the pointer with the step 6 event. The step is not set here; onHint sets it when
// the list opens, if it is still unset.
void RecipeScene::startTutorial() {
    if (VeskGlobalData::getTutorialState(kDeskStep) != 0)
        return;
    if (VeskGlobalData::getTutorialState(kFirstWordStep) == 0) {
        sendToParent(ViewEvent::onDialogMsg, kNoWordsMessage);
        return;
    }
    engine::Ref<engine::Sprite> pointer = engine::Sprite::create(kTapIcon);
    ViewHelper::setScale(pointer, 70, 70);
    ViewHelper::setCenterAsHalfAnchor(pointer, 160, 370);
    addChild(pointer);
    addObject("helpTapIcon", pointer);
    sendToParent(ViewEvent::onTutorialEvent, kDeskStep);
}

// The handlers use the result without a null test, so init must have registered "detailView"
// before any of them runs.
RecipeHintDetailView* RecipeScene::detailView() const {
    return dynamic_cast<RecipeHintDetailView*>(getObject("detailView"));
}

bool RecipeScene::onTouchBegan(engine::Touch&) {
    return true;
}

void RecipeScene::mainLoop(float) {}

void RecipeScene::onHint() {
    // Turned away before anything is locked, so the desk stays as it was.
    if (VeskGlobalData::getTutorialState(kFirstWordStep) == 0) {
        sendToParent(ViewEvent::onDialogMsg, kNoWordsMessage);
        return;
    }
    VeskSoundManager::playCommandButtonSound();
    sendToParent(ViewEvent::lockBottomTab);
    enableObject("hintButton", false);
    // Left empty when no offset is remembered, which lets the list open at its own starting
    // position.
    engine::Value offset;
    if (hasHintListOffset_) {
        offset =
            engine::Array{static_cast<int>(hintListOffset_.x), static_cast<int>(hintListOffset_.y)};
    }
    engine::Ref<RecipeHintTableView> list = RecipeHintTableView::create(offset, this);
    float top = VeskUtil::convert480HeightToScreenHeight(480);
    // The list starts at x = 700, outside the 320-wide design, and slides in to x = 0. setOrigin
    // takes design units, whereas the target of the move is first converted by getScalePos.
    ViewHelper::setOrigin(list, 700, top);
    engine::Vec2 shown = ViewHelper::getScalePos(0, top);
    ViewHelper::viewMove(list, kSlideSeconds, shown.x, shown.y);
    addChild(list);
    // The pointer has done its work once the list opens, whether or not the desk's tutorial
    // message was shown already.
    removeObject("helpTapIcon");
    if (VeskGlobalData::getTutorialState(kDeskStep) == 0)
        VeskGlobalData::setTutorialState(kDeskStep);
}

void RecipeScene::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == ViewEvent::onHintSelected) {
        onHintSelected(object.asInt());
    } else if (name == ViewEvent::onCloseHintView) {
        // The conditional yields a temporary array, and binding it to a const reference keeps it
        // alive to the end of the block.
        const engine::Array& offset = object.isArray() ? object.asArray() : engine::Array{};
        if (offset.size() >= 2) {
            hintListOffset_ = {static_cast<float>(offset[0].asInt()),
                               static_cast<float>(offset[1].asInt())};
        }
        hasHintListOffset_ = true;
        // Gives back what onHint took: the tab and the hint button.
        sendToParent(ViewEvent::unLockBottomTab);
        enableObject("hintButton", true);
    } else if (name == ViewEvent::onRecipeMaterialButton) {
        openMaterialList(object);
    } else if (name == ViewEvent::onCloseRecipeMaterialListView) {
        onCloseMaterialList(object);
    } else if (name == ViewEvent::onFinishCreationAnimAsSuccess) {
        onCreationSucceeded();
    } else if (name == ViewEvent::onFinishCreationAnimAsFailed) {
        onCreationFailed();
    } else if (name == ViewEvent::onCloseNewDocDetailView) {
        onCloseNewDocDetailView();
    } else if (name == ViewEvent::onTutorialEvent || name == ViewEvent::onDialogMsg) {
        sendToParent(name, object);
    }
}

// Undoes the tab lock of onHint but keeps the hint button off while a hint lies on the desk;
// onCancel or the closing of a new form turns it on again.
void RecipeScene::onHintSelected(int hintId) {
    RecipeHintDetailView* hint = detailView();
    hint->drawInit(hintId);
    hint->onAppear();
    hideObject("execButton", true);
    hideObject("cancelButton", true);
    enableObject("hintButton", false);
    sendToParent(ViewEvent::unLockBottomTab);
    sendToParent(ViewEvent::onTutorialEvent, kHintShownStep);
}

void RecipeScene::openMaterialList(const engine::Value& slotAndPhrase) {
    const engine::Array& parts =
        slotAndPhrase.isArray() ? slotAndPhrase.asArray() : engine::Array{};
    // Checked before the sound and the lock, so an event without both slot number and phrase
    // changes nothing.
    if (parts.size() < 2)
        return;
    VeskSoundManager::playCommandButtonSound();
    engine::Ref<RecipeMaterialListView> chooser = RecipeMaterialListView::create(
        {{"indexNumber", parts[0].asInt()}, {"hintStr", parts[1]}}, this);
    addChild(chooser);
    sendToParent(ViewEvent::lockBottomTab);
    // The hint and its commands are hidden, not removed, so the other slots keep their words while
    // the chooser is open.
    hideObject("detailView", false);
    hideObject("cancelButton", false);
    hideObject("execButton", false);
    sendToParent(ViewEvent::onTutorialEvent, kChooserStep);
}

void RecipeScene::onCloseMaterialList(const engine::Value& choice) {
    sendToParent(ViewEvent::unLockBottomTab);
    hideObject("detailView", true);
    hideObject("cancelButton", true);
    hideObject("execButton", true);
    // The chooser sends {word id, slot number} for a pick and an empty value for a cancel, which
    // skips this and leaves the slot alone.
    if (choice.isArray() && choice.asArray().size() >= 2)
        detailView()->setMaterial(choice.asArray()[0].asInt(), choice.asArray()[1].asInt());
    sendToParent(ViewEvent::onTutorialEvent, kSlotFilledStep);
}

void RecipeScene::onCancel() {
    VeskSoundManager::playCommonCategoryChangeSound();
    detailView()->onCancel();
    hideObject("execButton", false);
    hideObject("cancelButton", false);
    enableObject("hintButton", true);
}

void RecipeScene::onExec() {
    // A negative result means the number of words is wrong and nothing starts. Zero still starts a
    // creation, one that will fail, and a target id starts one that succeeds.
    int result = checkIsCookable();
    if (result < 0) {
        VeskSoundManager::playCommonCategoryChangeSound();
        return;
    }
    // Must be set before execCreation, since saveCreation and the animation's parameters read it.
    resultObjId_ = result;
    execCreation();
    VeskSoundManager::playCommandButtonSound();
}

// For a recipe "3+12+5", the words 3, 12, 5 give the target id, 12, 3, 5 give 0, and just two
// words give -1 together with the message.
int RecipeScene::checkIsCookable() {
    RecipeHintDetailView* hint = detailView();
    int target = hint->targetRecipeId();
    std::string recipe = VeskUtil::fieldAt(VeskGlobalData::getCharaInfo(target), 8);
    engine::Array chosen = hint->getValidMaterialIds();
    // Counting first means that a half-filled hint costs no words.
    if (VeskUtil::splitString(recipe, "+").size() != chosen.size()) {
        sendToParent(ViewEvent::onDialogMsg, kWrongCountMessage);
        return -1;
    }
    // The words must stand in the recipe's order, one to a blank.
    return VeskUtil::joinArray(VeskUtil::convertIntergerArrayToString(chosen), "+") == recipe
               ? target
               : 0;
}

// The words go and, on a success, the form is discovered in one save, made the moment the
// creation is decided: a kill or a quit during the animation, which only shows it, loses
// neither. A creation that cannot be saved does not start.
bool RecipeScene::saveCreation(const engine::Array& words) const {
    VeskUtil::SaveBatch batch;
    // Runs for failures as well: each filled slot takes one from the stock, so a word standing in
    // two slots is taken twice.
    for (const engine::Value& id : words)
        VeskGlobalData::addMaterialStock(id.asInt(), -1);
    std::string key = VeskUtil::numberedKey(SAVED_KEY_CHARA_STATE, resultObjId_);
    // Id 0 marks a failure and discovers nothing. Otherwise the state is raised to 1 only from
    // below, so a 1 or a 2 already there is not written over.
    if (resultObjId_ != 0 && VeskGlobalData::getCharaState(resultObjId_) < kFormDiscovered)
        VeskUtil::setValueToUserDefault(key, kFormDiscovered, VeskUtil::kIntValue);
    return batch.end();
}

void RecipeScene::execCreation() {
    RecipeHintDetailView* hint = detailView();
    // Leaves before the slots, tab or buttons are touched, so there is nothing to undo when the
    // save fails.
    if (!saveCreation(hint->getValidMaterialIds()))
        return;
    hint->execThinking();
    engine::Dict params{{"resultObjId", resultObjId_},
                        {"materialIds", hint->getValidMaterialIds()},
                        {"hintStrList", hint->hintStrList()},
                        {"targetRecipeId", hint->targetRecipeId()}};
    // The animation answers with one of two finish events, and these lead to onCreationSucceeded
    // or onCreationFailed.
    engine::Ref<RecipeCreationAnimView> creation = RecipeCreationAnimView::create(params, this);
    addChild(creation);
    sendToParent(ViewEvent::lockBottomTab);
    enableObject("execButton", false);
    enableObject("cancelButton", false);
}

// Reverses the locks of execCreation and leaves the hint on the desk for another try, which is why
// the hint button stays off.
void RecipeScene::onCreationFailed() {
    sendToParent(ViewEvent::unLockBottomTab);
    enableObject("execButton", true);
    enableObject("cancelButton", true);
    detailView()->finishThinking();
}

// The tab stays locked and the commands stay disabled while the new form is shown;
// onCloseNewDocDetailView releases them.
void RecipeScene::onCreationSucceeded() {
    detailView()->finishThinking();
    hideObject("detailView", false);
    engine::Ref<DocDetailView> form =
        DocDetailView::create({{"objId", resultObjId_}, {"drawType", 0}}, this);
    addChild(form);
    VeskSoundManager::playGlobalSoundDirectly(kCheerSound);
    // The student now has a saved state and so drops out of the list's first order. The rows move
    // up, and the remembered offset would no longer point at the same hints.
    hasHintListOffset_ = false;
}

// Enabling and showing are separate settings. The commands are enabled again even though they are
// hidden here, because onHintSelected only shows them and would otherwise bring back dead buttons
// for the next hint.
void RecipeScene::onCloseNewDocDetailView() {
    sendToParent(ViewEvent::unLockBottomTab);
    enableObject("execButton", true);
    enableObject("cancelButton", true);
    enableObject("hintButton", true);
    hideObject("cancelButton", false);
    hideObject("execButton", false);
    sendToParent(ViewEvent::onTutorialEvent, kFormMadeStep);
}
