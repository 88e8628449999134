#include "src/city/CityScene.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/shell/TutorialGameFlowView.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/ViewHelper.h"

namespace {

// The company a new player is sent to; the others open with the city's events.
constexpr int kFirstCompany = 7;
constexpr const char* kFirstCompanyButton = "companyButton7";

}  // namespace

engine::Ref<CityScene> CityScene::create() {
    return engine::make<CityScene>();
}

bool CityScene::init(VeskCallBack* parent) {
    if (!BaseScene::init(parent))
        return false;
    addObject("bgSprite", createSimpleImage("Images/city/city_bg.png", {0, 568}, {320, 568}, true));
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });
    firstTutorial_ = VeskGlobalData::getTutorialState(0) == 0;
    addFirstCompanyButton();
    engine::Ref<engine::Layer> secondView = engine::Layer::create();
    addChild(secondView);
    addObject("secondView", secondView);
    sendToParent("onTutorialEvent", 0);
    return true;
}

void CityScene::addFirstCompanyButton() {
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingleWithTag(
        "Images/city/company_button_yomin.png", [this](engine::MenuItem*) { onCompanyButton(); },
        kFirstCompany);
    ViewHelper::setScale(button, 70, 70);
    ViewHelper::setCenter(button, 200, 192);
    addChild(button);
    addObject(kFirstCompanyButton, button);
}

// The company's story event is not in the city yet: during the first tutorial a tap goes on as if
// that event had just been read, so a new player gets through the tutorial to the other tabs.
void CityScene::onCompanyButton() {
    VeskSoundManager::playCommandButtonSound();
    if (!firstTutorial_)
        return;
    sendToParent("lockBottomTab");
    enableObject(kFirstCompanyButton, false);
    firstTutorial_ = false;
    sendToParent("onTutorialEvent", 1);
    sendToParent("DisableIgnoreButtonTap");
}

void CityScene::mainLoop(float) {}

void CityScene::eventFromView(const std::string& name, const engine::Value& object) {
    if (name == "onTutorialEvent" || name == "onDialogMsg" || name == "updatePurchaseItemInfo") {
        sendToParent(name, object);
    } else if (name == "onBottomTabTapped") {
        showTutorialPopup(static_cast<float>(object.asInt() * 64 - 72), 155);
    } else if (name == "onTextTutorialDone") {
        onTextTutorialDone(object.asInt());
    } else if (name == "onCloseTutorialGameFlowView") {
        sendToParent("unLockBottomTab");
        sendToParent("onTutorialEvent", 2);
    }
}

void CityScene::onTextTutorialDone(int id) {
    if (id == 1) {
        openGameFlowHelp();
    } else if (id == 2) {
        enableObject(kFirstCompanyButton, true);
        for (int step : {0, 1, 2})
            VeskGlobalData::setTutorialState(step);
    }
}

void CityScene::openGameFlowHelp() {
    engine::Ref<TutorialGameFlowView> help = TutorialGameFlowView::createWithParamParent(1, this);
    help->setOpacity(0);
    ViewHelper::viewFade(help, 0.2f, true);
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
