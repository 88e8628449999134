/*
 * Counts empty floors in the saved settings and slides an icon with a press button in and out.
 * onAppear keeps the count and calls onDrawButton when the panel is due; onDisappear runs the
 * slide back and leaves the hiding to onDisappearFinish at its end. appIndex_ links drawing and
 * pressing, since both the icon and the opened link are looked up from it.
 */
#include "src/hire/MyAdButton.h"

#include <cstdlib>
#include <string>

#include "engine/action/Actions.h"
#include "engine/platform/AppConfig.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/bridge/VeskWebView.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

namespace {

// Indexed by appIndex_, so the order has to match the numbered store links read in onButton.
// Raising kAppCount without adding a path would leave a null entry for the draw to hit.
constexpr const char* kAppIcons[MyAdButton::kAppCount] = {
    "Images/saiyou/my_ad_icons/my_ad_promoa.png", "Images/saiyou/my_ad_icons/my_ad_promob.png",
    "Images/saiyou/my_ad_icons/my_ad_promoc.png", "Images/saiyou/my_ad_icons/my_ad_promod.png",
    "Images/saiyou/my_ad_icons/my_ad_promoe.png",
};
constexpr int kEmptyFloorsPerShow = 3;
constexpr float kSlideSeconds = 0.2f;
constexpr float kTop = 190;

void placeIcon(engine::Node* icon) {
    ViewHelper::setScale(icon, 100, 50);
    ViewHelper::setOrigin(icon, 0, 56);
}

}  // namespace

engine::Ref<MyAdButton> MyAdButton::create(const engine::Dict& params, VeskCallBack* sink) {
    engine::Ref<MyAdButton> view = engine::make<MyAdButton>();
    return view->init(params, sink) ? view : nullptr;
}

bool MyAdButton::init(const engine::Dict&, VeskCallBack*) {
    ViewHelper::setContentSize(this, 100, 70);
    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingle(
        "Images/saiyou/my_ad_icon.png", [this](engine::MenuItem*) { onButton(); });
    ViewHelper::setOrigin(button, 50, 105);
    button->setName("promoButton");
    addChild(button, 0, kButtonTag);
    engine::Ref<engine::Sprite> icon =
        engine::Sprite::create("Images/saiyou/my_ad_icon_image_dummy.png");
    placeIcon(icon);
    addChild(icon, 0, kIconTag);

    ViewHelper::setOrigin(this, 0, kTop);
    appIndex_ = 0;
    setVisible(false);
    hiddenPosition_ = ViewHelper::getScalePos(-200, kTop);
    shownPosition_ = ViewHelper::getScalePos(0, kTop);
    return true;
}

void MyAdButton::onAppear() {
    // The saturated add keeps a huge stored count from overflowing. A stored 0 becomes 1, then 2;
    // on the third call 3 reaches the limit, the panel is drawn and 0 is written back.
    int emptyFloors =
        VeskUtil::addSaturated(VeskUtil::getIntValueUserDefault(SAVED_KEY_MY_AD_SKIP_COUNT), 1);
    if (emptyFloors >= kEmptyFloorsPerShow) {
        onDrawButton();
        emptyFloors = 0;
    }
    VeskUtil::setValueToUserDefault(SAVED_KEY_MY_AD_SKIP_COUNT, emptyFloors, VeskUtil::kIntValue);
}

void MyAdButton::onDrawButton() {
    appIndex_ = static_cast<int>(lrand48() % kAppCount);
    auto* icon = dynamic_cast<engine::Sprite*>(childByTag(kIconTag));
    ViewHelper::setSpriteTexture(icon, kAppIcons[appIndex_]);
    // The icon is sized again because the new texture need not have the pixel size of the one
    // before.
    placeIcon(icon);
    setVisible(true);
    // A slide-out may still be running, and its closing callback would hide the panel that is just
    // being shown.
    stopAllActions();
    ViewHelper::setOrigin(this, -200, kTop);
    ViewHelper::viewMove(this, kSlideSeconds, shownPosition_.x, shownPosition_.y);
}

void MyAdButton::onDisappear() {
    if (!isVisible())
        return;
    stopAllActions();
    // The hiding is the last step of the sequence, so the panel stays visible until it has left
    // the screen.
    runAction(
        engine::Sequence::create({engine::MoveTo::create(kSlideSeconds, hiddenPosition_),
                                  engine::CallFunc::create([this] { onDisappearFinish(); })}));
}

void MyAdButton::onDisappearFinish() {
    setVisible(false);
}

void MyAdButton::onButton() {
    // The keys count from 1 and the index from 0: index 0 reads store.promo_link_1 and index 4
    // reads store.promo_link_5.
    std::string key = "store.promo_link_" + std::to_string(appIndex_ + 1);
    VeskWebView::execOpenURL(engine::AppConfig::shared().get(key));
}

void MyAdButton::setTouchState(bool enable) {
    if (auto* button = dynamic_cast<engine::Menu*>(childByTag(kButtonTag)))
        button->setEnabled(enable);
}
