/*
 * Draws a button with a ready and a waiting picture plus a countdown label, and takes its lock
 * from the saved share time, not from the press. init adds the children and schedules a callback,
 * which redraws the countdown and, when a finished share is polled, reads the saved time again
 * through initShareDrawInfo. cooldownStart_ is the state they share: 0 means ready, another value
 * is the share time the countdown runs from. A press sends the tutorial event or the tweet and
 * leaves the lock as it is.
 */
#include "src/hire/SNSShareButtonView.h"

#include <cstdio>
#include <string>

#include "engine/base/Clock.h"
#include "engine/platform/AppConfig.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "src/bridge/VeskTweet.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kReadyPicture = "Images/common/detail_tweet_button_active.png";
constexpr const char* kWaitingPicture = "Images/common/detail_tweet_button_wait.png";
constexpr int kShareTutorial = 39;

uint32_t lastShareTime() {
    return VeskUtil::getTimeValueUserDefault(SAVED_KEY_BOOST_TIME);
}

std::string shareMessage() {
    char text[256];
    // The fixed text takes roughly 140 bytes in UTF-8 and an int at most 11 more, so the buffer
    // has room; a much longer text would be cut, possibly inside a character.
    std::snprintf(text, sizeof text,
                  "就活生の皆さん！「Tenkoro」では今までに%d人の学生が就活に成功しています！"
                  "この企業に応募しませんか？",
                  VeskUtil::getIntValueUserDefault(SAVED_KEY_TOTAL_HIRE_COUNT));
    return text;
}

}  // namespace

engine::Ref<SNSShareButtonView> SNSShareButtonView::create(const engine::Value& charaId,
                                                           VeskCallBack* sink) {
    engine::Ref<SNSShareButtonView> view = engine::make<SNSShareButtonView>();
    return view->init(charaId, sink) ? view : nullptr;
}

bool SNSShareButtonView::init(const engine::Value& charaId, VeskCallBack* sink) {
    charaId_ = charaId.asInt();
    eventSink_ = sink;
    ViewHelper::setContentSize(this, viewSize_.width, viewSize_.height);

    engine::Ref<engine::Menu> button = ViewHelper::createImageButtonAsSingle(
        kReadyPicture, [this](engine::MenuItem*) { onButton(); });
    ViewHelper::setOrigin(button, 50, 105);
    button->setName("shareButton");
    addChild(button, 0, kButtonTag);
    addChild(ViewHelper::createTextLabel("", 1, {0, 0, 0}, 16), 0, kCountdownTag);

    // Has to follow the two addChild calls, because it finds the button and the label by tag and
    // uses the label without a null check.
    initShareDrawInfo();
    schedule("onFrameCallBack", [this](float) { onFrameCallBack(); });
    return true;
}

void SNSShareButtonView::showPicture(const char* path) {
    ViewHelper::changeSingleMenuButtonImage(dynamic_cast<engine::Menu*>(childByTag(kButtonTag)),
                                            path);
}

void SNSShareButtonView::initShareDrawInfo() {
    uint32_t shared = lastShareTime();
    auto* countdown = dynamic_cast<engine::Label*>(childByTag(kCountdownTag));
    countdown->setString("");
    // A share saved at 1000 still locks at 1899, where 899 seconds have passed, and is free at
    // 1900.
    if (engine::Clock::now() - shared > kLockSeconds - 1) {
        showPicture(kReadyPicture);
        countdown->setVisible(false);
        cooldownStart_ = 0;
    } else {
        showPicture(kWaitingPicture);
        countdown->setVisible(true);
        cooldownStart_ = shared;
    }
}

void SNSShareButtonView::onFrameCallBack() {
    // Skipped while ready, since a start of 0 is the mark for no lock and not a time to count
    // from.
    if (cooldownStart_ != 0)
        reDrawShareDrawInfo(engine::Clock::now() - cooldownStart_);
    // The share ends outside this view, so its completion is polled here. The lock starts only
    // through the saved time, which must be stored by the time the poll reports true.
    if (VeskGlobalData::pollingShareBoost()) {
        initShareDrawInfo();
        VeskSoundManager::playGlobalSoundDirectly("Sounds/se_joy_cheer.mp3");
    }
}

// Turns the seconds since the share into the text. At 0 elapsed it shows "15 : 00", at 899 it
// shows "00 : 01", and from 900 on the view goes back to ready, so "00 : 00" is not drawn and the
// subtraction cannot wrap.
void SNSShareButtonView::reDrawShareDrawInfo(uint32_t elapsed) {
    if (elapsed > kLockSeconds - 1) {
        initShareDrawInfo();
        return;
    }
    uint32_t left = kLockSeconds - elapsed;
    char text[16];
    std::snprintf(text, sizeof text, "%02u : %02u", left / 60, left % 60);
    auto* countdown = dynamic_cast<engine::Label*>(childByTag(kCountdownTag));
    countdown->setString(text);
    ViewHelper::setCenter(countdown, 68, 23);
}

void SNSShareButtonView::onButton() {
    VeskSoundManager::playGlobalSoundDirectly("Sounds/se_button.mp3");
    // Checked before the lock, so the tutorial is asked for even while the countdown runs.
    if (!VeskGlobalData::getTutorialState(kShareTutorial)) {
        if (eventSink_)
            eventSink_->eventFromView(ViewEvent::onTutorialEvent, kShareTutorial);
        return;
    }
    if (isLocked())
        return;
    engine::Value row = VeskGlobalData::getCharaInfo(charaId_);
    VeskTweet::execSpecialTweet(shareMessage(),
                                "Images/cap_jpg/cap_" + VeskUtil::fieldAt(row, 4) + ".jpg",
                                engine::AppConfig::shared().get("share.link"), charaId_);
}
