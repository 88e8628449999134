/*
 * Shows a balloon with the seconds left until finishTime_ and hides it when that time is reached.
 * The end comes from the saved settings in init or from execBoost later; neither touches the
 * visibility, which onFrameCallBack alone switches on and off together with isBoosting_. The owner
 * therefore has to keep calling onFrameCallBack with the current time.
 */
#include "src/hunt/HuntBoostTimeWindow.h"

#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

engine::Ref<HuntBoostTimeWindow> HuntBoostTimeWindow::create(const engine::Dict& params,
                                                             VeskCallBack* sink) {
    engine::Ref<HuntBoostTimeWindow> window = engine::make<HuntBoostTimeWindow>();
    return window->init(params, sink) ? window : nullptr;
}

bool HuntBoostTimeWindow::init(const engine::Dict&, VeskCallBack* sink) {
    sink_ = sink;
    setVisible(false);
    ViewHelper::setContentSize(this, 70, 25);
    setAnchorPoint({0, 1});
    engine::Ref<engine::Sprite> balloon =
        engine::Sprite::create("Images/words_bg/word_bg_fukidashi_1.png");
    ViewHelper::setScale(balloon, 70, 25);
    ViewHelper::setOrigin(balloon, 0, 25);
    addChild(balloon);
    // A three-digit placeholder; the first boosting frame replaces it in the same call that makes
    // the balloon visible.
    engine::Ref<engine::Label> text = ViewHelper::createTextLabel("あと000秒", 1, {0, 0, 0}, 12);
    ViewHelper::setCenter(text, 35, 13);
    addChild(text, 0, kTextTag);
    finishTime_ = savedFinishTime(engine::Clock::now());
    return true;
}

uint32_t HuntBoostTimeWindow::savedFinishTime(uint32_t now) {
    uint32_t saved = VeskUtil::getTimeValueUserDefault(SAVED_KEY_MATERIAL_BOOST_FINISH_TIMESTAMP);
    // Cards used while a boost runs stack, so a kept end may lie several boosts ahead; the balloon
    // counts at most 999 seconds, and an end beyond that is no end a player bought.
    uint32_t latest = now + kMostSecondsAhead;
    // With now at 1000, a saved 1500 is returned unchanged, while a saved 5000 comes back as 1999.
    // Ends already past, 0 included, also pass through and simply start no boost.
    if (saved <= latest)
        return saved;
    engine::Log::once("boost-end-ahead", "session floor: saved boost end " + std::to_string(saved) +
                                             " lies further ahead than cards can bring; read as " +
                                             std::to_string(latest));
    return latest;
}

void HuntBoostTimeWindow::onFrameCallBack(uint32_t now) {
    // Visibility changes only at the two turning points. With an end of 110 the balloon appears at
    // 100 with 10 seconds, shows 1 at 109 and hides at 110, so the subtraction below stays above
    // zero.
    if (now < finishTime_ && !isBoosting_) {
        isBoosting_ = true;
        setVisible(true);
    } else if (now >= finishTime_ && isBoosting_) {
        isBoosting_ = false;
        setVisible(false);
    }
    if (!isBoosting_)
        return;
    if (auto* text = dynamic_cast<engine::Label*>(childByTag(kTextTag))) {
        text->setString("あと" + std::to_string(finishTime_ - now) + "秒");
        ViewHelper::setCenter(text, 35, 13);
    }
}

// Takes an absolute end time, not a length, and replaces the former end without adding to it or
// saving it. The balloon follows at the next onFrameCallBack.
void HuntBoostTimeWindow::execBoost(uint32_t finishTime) {
    finishTime_ = finishTime;
    VeskSoundManager::playGlobalSoundDirectly("Sounds/se_joy_cheer.mp3");
}
