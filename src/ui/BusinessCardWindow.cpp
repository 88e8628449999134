/*
 * Shows the number of business cards on a tappable picture, with a hint for new players. The count
 * comes from the global data each time updateValue runs, and addValue changes it there before
 * showing it. The hint's progress is kept in the user defaults: enableTapHelp asks for it, init
 * shows it once, and onTouch ends it. Result pictures are separate sprites that remove themselves.
 */
#include "src/ui/BusinessCardWindow.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/AutoFadeSpriteView.h"
#include "src/ui/ViewHelper.h"

namespace {

// SAVED_KEY_PURCHASE_ITEM_TAPPED: 1 the hint waits to be shown, 2 it was shown, 3 card tapped.
constexpr int kHintRequested = 1;
constexpr int kHintShown = 2;
constexpr int kCardTapped = 3;

constexpr const char* kResultPictures[] = {
    "Images/common/no_boost_item_msg.png",       "Images/saiyou/hire_boost_msg.png",
    "Images/setsumeikai/material_boost_msg.png", "Images/saiyou/hire_boost_invalid_msg.png",
    "Images/saiyou/hire_boost_invalid_msg.png",
};
// Taken from the table, so the range check in drawMessageWindow follows when a picture is added.
constexpr int kResultCount = sizeof(kResultPictures) / sizeof(kResultPictures[0]);

// Writes the saved value only; tapHintProgress_ keeps what init read.
void setHintProgress(int progress) {
    VeskUtil::setValueToUserDefault(SAVED_KEY_PURCHASE_ITEM_TAPPED, progress, VeskUtil::kIntValue);
}

}  // namespace

engine::Ref<BusinessCardWindow> BusinessCardWindow::create(const engine::Dict& params,
                                                           VeskCallBack* sink) {
    engine::Ref<BusinessCardWindow> window = engine::make<BusinessCardWindow>();
    return window->init(params, sink) ? window : nullptr;
}

bool BusinessCardWindow::init(const engine::Dict&, VeskCallBack* sink) {
    ViewHelper::setContentSize(this, 120, 45);
    sink_ = sink;

    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingle(
        "Images/common/business_card_window.png", [this](engine::MenuItem*) { onTouch(); });
    ViewHelper::setOrigin(button, 60, 67);
    addChild(button, 0, kButtonTag);

    // The text is a placeholder. updateValue finds the label by its tag and replaces the text, so
    // the label has to be added first.
    addChild(ViewHelper::createTextLabel("x 10枚", 2, {0, 0, 0}, 18), 0, kCountTag);
    updateValue();
    schedule("mainLoop", [this](float dt) { mainLoop(dt); });

    engine::Ref<engine::Sprite> hint =
        engine::Sprite::create("Images/tutorial/help_tap_icon_lu.png");
    ViewHelper::setScale(hint, 40, 40);
    ViewHelper::setOrigin(hint, 80, 25);
    hint->setVisible(false);
    addChild(hint, 0, kHintTag);

    tapHintProgress_ = VeskUtil::getIntValueUserDefault(SAVED_KEY_PURCHASE_ITEM_TAPPED);
    if (tapHintProgress_ == kHintRequested) {
        hint->setVisible(true);
        // Saved as shown straight away, so the next window does not show the hint again unless
        // enableTapHelp asks for it.
        setHintProgress(kHintShown);
    }
    return true;
}

void BusinessCardWindow::updateValue() {
    auto* count = dynamic_cast<engine::Label*>(childByTag(kCountTag));
    if (!count)
        return;
    int cards = VeskGlobalData::getCurrentPurchaseItemValue();
    // Seven cards read "x7"; none, or a negative number, reads "0" without the "x".
    count->setString(cards > 0 ? "x" + std::to_string(cards) : "0");
    ViewHelper::setCenter(count, 75, 23);
}

void BusinessCardWindow::addValue(int delta) {
    // The global count has to change first, because updateValue reads it back.
    VeskGlobalData::addPurchaseItemValue(delta);
    updateValue();
}

void BusinessCardWindow::drawMessageWindow(int type) {
    // The type indexes the picture table, so 0 to 4 are accepted and anything else is only logged.
    if (type < 0 || type >= kResultCount) {
        engine::Log::write("BusinessCardWindow: no result picture for type " +
                           std::to_string(type));
        return;
    }
    engine::Ref<AutoFadeSpriteView> message =
        AutoFadeSpriteView::createWithFilePath(kResultPictures[type]);
    ViewHelper::setScale(message, 90, 65);
    ViewHelper::setCenter(message, 58, -15);
    addChild(message);
    // Starts transparent, fades in for 0.1 s, stays 0.2 s and fades out for 0.2 s, so it is gone
    // after about half a second. No sink needs to hear of it.
    message->initForDraw(nullptr, 0, 0.2f, 0.1f, 0.2f);
}

void BusinessCardWindow::setButtonState(bool enabled) {
    if (auto* button = dynamic_cast<engine::Menu*>(childByTag(kButtonTag)))
        button->setEnabled(enabled);
}

void BusinessCardWindow::enableTapHelp() {
    if (engine::Node* hint = childByTag(kHintTag)) {
        hint->setVisible(true);
        // Transparent first, so that the fade brings the hint in from nothing.
        hint->setOpacity(0);
        ViewHelper::viewFade(hint, 0.2f, true);
    }
    setHintProgress(kHintRequested);
}

void BusinessCardWindow::onTouch() {
    // Progress 0 passes as well, so a tap is saved even if no hint was ever asked for. With 3 read
    // at the start, nothing is left to write.
    if (tapHintProgress_ <= kHintShown) {
        if (engine::Node* hint = childByTag(kHintTag))
            hint->setVisible(false);
        setHintProgress(kCardTapped);
    }
    // The tap is reported whatever the hint's state or the number of cards; what it leads to is up
    // to the sink.
    if (sink_)
        sink_->eventFromView(ViewEvent::onBusinessCardTouch, nullptr);
}

void BusinessCardWindow::pauseTimer() {}

void BusinessCardWindow::mainLoop(float) {}
