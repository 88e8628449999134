/*
 * Shows a remaining time as white text on a translucent dark plate, with an optional prefix. The
 * plate is built hidden and empty; show then makes it visible or hides it, and rewrites the label
 * only when the number of seconds has changed, so it can be called every frame.
 */
#include "src/ui/CountdownPlate.h"

#include <cstdio>

#include "engine/scene/Sprite.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr float kHeight = 15;
constexpr int kPlateOpacity = 170;
constexpr engine::Color3B kPlateColor{60, 40, 30};
constexpr engine::Color3B kTextColor{255, 255, 255};

}  // namespace

engine::Ref<CountdownPlate> CountdownPlate::create(const std::string& name, float width,
                                                   const std::string& prefix) {
    engine::Ref<CountdownPlate> plate = engine::make<CountdownPlate>();
    return plate->init(name, width, prefix) ? plate : nullptr;
}

bool CountdownPlate::init(const std::string& name, float width, const std::string& prefix) {
    setName(name);
    width_ = width;
    // The separating space is added only when there is a prefix, so a bare time is not pushed off
    // centre.
    prefix_ = prefix.empty() ? "" : prefix + " ";
    ViewHelper::setContentSize(this, width_, kHeight);
    engine::Ref<engine::Sprite> back = engine::Sprite::create("Images/util/simple_white_poly.png");
    ViewHelper::setScale(back, width_, kHeight);
    ViewHelper::setOrigin(back, 0, kHeight);
    back->setColor(kPlateColor);
    back->setOpacity(kPlateOpacity);
    addChild(back);
    engine::Ref<engine::Label> label = ViewHelper::createTextLabel("", 1, kTextColor, 10);
    label->setAlignment(engine::TextAlign::Center);
    ViewHelper::setCenter(label, width_ / 2, kHeight / 2);
    addChild(label);
    // Kept so that show can change the text without searching the children.
    label_ = label.get();
    setVisible(false);
    return true;
}

void CountdownPlate::show(std::optional<uint32_t> seconds) {
    setVisible(seconds.has_value());
    // An empty value hides the plate but leaves shown_ as it was; if the same number comes back,
    // the label still holds the right text.
    if (!seconds || seconds == shown_)
        return;
    shown_ = seconds;
    label_->setString(prefix_ + text(*seconds));
    // Texts differ in width, so the label is centred again after each change.
    ViewHelper::setCenter(label_, width_ / 2, kHeight / 2);
}

// 59 gives "あと59秒", 60 gives "あと1分00秒" and 125 gives "あと2分05秒". Minutes do not roll over into
// hours: 3600 gives 60 minutes.
std::string CountdownPlate::text(uint32_t seconds) {
    if (seconds < 60)
        return "あと" + std::to_string(seconds) + "秒";
    char rest[8];
    std::snprintf(rest, sizeof rest, "%02u", seconds % 60);
    return "あと" + std::to_string(seconds / 60) + "分" + rest + "秒";
}
