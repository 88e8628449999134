/*
 * Keeps a first-in, first-out queue of word ids and shows the front one in a sliding panel.
 * addStock appends and, if the queue was empty, starts the slide; the close button drops the front
 * word and moves on to the next. Both then call redrawDisplay for the texts and redrawCount for
 * the pill, so what is on screen is derived again from queue_ after a change.
 */
#include "src/hunt/HuntMaterialDetailView.h"

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr engine::Color3B kBlack{0, 0, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr float kWidth = 320;
constexpr float kHeight = 150;
// The panel slides up from behind the tab bar, which with the banner under it covers the bottom
// 106 units of every screen, until it stands whole on the bar.
constexpr float kTabBarTop = 106;
// The panel is anchored at its top edge, so the target is 106 + 150 = 256, which leaves its bottom
// edge resting at 106.
constexpr float kShownTop = kTabBarTop + kHeight;
// The words still waiting behind the one shown, on a pill beside the close button.
constexpr engine::Size kWaitingPill{46, 26};
constexpr float kSlideSeconds = 0.2f;

}  // namespace

engine::Ref<HuntMaterialDetailView> HuntMaterialDetailView::create(const engine::Dict& params,
                                                                   VeskCallBack* sink) {
    engine::Ref<HuntMaterialDetailView> view = engine::make<HuntMaterialDetailView>();
    return view->init(params, sink) ? view : nullptr;
}

bool HuntMaterialDetailView::init(const engine::Dict&, VeskCallBack* sink) {
    sink_ = sink;
    setVisible(false);
    ViewHelper::setContentSize(this, kWidth, kHeight);
    // Makes the node's position its top-left corner, which both the start and the target of the
    // slide in addStock rely on.
    setAnchorPoint({0, 1});

    engine::Ref<engine::Sprite> window =
        engine::Sprite::create("Images/setsumeikai/new_material_window.png");
    ViewHelper::setScale(window, kWidth, kHeight);
    ViewHelper::setOrigin(window, 0, kHeight);
    addChild(window);

    engine::Ref<engine::Menu> close = ViewHelper::createImageButtonAsSingle(
        "Images/util/common_batsu_button.png",
        [this](engine::MenuItem*) { onCloseHuntMaterialDetailView(); });
    ViewHelper::setScale(close, 35, 35);
    ViewHelper::setOrigin(close, 300, kHeight);
    close->setName("newMaterialCloseButton");
    addChild(close, 0, kCloseButtonTag);

    engine::Ref<engine::Sprite> icon =
        engine::Sprite::create("Images/setsumeikai/new_material_red_icon.png");
    ViewHelper::setScale(icon, kWaitingPill.width, kWaitingPill.height);
    ViewHelper::setOrigin(icon, 250, kHeight - 2);
    addChild(icon, 0, kRedIconTag);

    engine::Ref<engine::Label> count = ViewHelper::createTextLabel("", 1, kWhite, 12);
    // The middle of the pill: its corner is at (250, 148) and it measures 46 by 26, giving 250 +
    // 23 and 148 - 13. Moving or resizing the pill means changing this centre here and in
    // redrawCount.
    ViewHelper::setCenter(count, 273, 135);
    addChild(count, 0, kCountTag);
    engine::Ref<engine::Label> title = ViewHelper::createTextLabel("言霊", 1, kBlack, 13);
    ViewHelper::setCenter(title, 160, 130);
    addChild(title, 0, kTitleTag);
    engine::Ref<engine::Label> description = ViewHelper::createTextLabel("言霊", 1, kBlack, 12);
    ViewHelper::setCenter(description, 160, 104);
    addChild(description, 0, kDescriptionTag);
    // With the queue still empty this hides the pill and its number.
    redrawCount();
    return true;
}

void HuntMaterialDetailView::addStock(int materialId) {
    // Tested before the push, because only the first word may start the slide; later ones join a
    // panel that is already up and must not send it back to the bottom. An id added twice is
    // queued twice.
    if (queue_.empty()) {
        setVisible(true);
        ViewHelper::setOrigin(this, 0, 0);
        engine::Vec2 shown = DesignSpace::toPoints({0, kShownTop});
        ViewHelper::viewMove(this, kSlideSeconds, shown.x, shown.y);
    }
    queue_.push_back(materialId);
    redrawDisplay();
    redrawCount();
}

void HuntMaterialDetailView::redrawDisplay() {
    // The last word has been closed. The panel vanishes without a slide and keeps its old texts
    // until the next addStock rewrites them.
    if (queue_.empty()) {
        setVisible(false);
        return;
    }
    // Reads the front of the queue, so adding a word behind it redraws the same texts and only the
    // count changes.
    engine::Value row = VeskGlobalData::getMaterialInfo(queue_.front());
    if (auto* title = dynamic_cast<engine::Label*>(childByTag(kTitleTag))) {
        title->setString(VeskUtil::fieldAt(row, 1));
        ViewHelper::setCenter(title, 160, 134);
    }
    if (auto* description = dynamic_cast<engine::Label*>(childByTag(kDescriptionTag))) {
        description->setString(VeskUtil::changeSeparatorToChLine(VeskUtil::fieldAt(row, 8), "+"));
        ViewHelper::setCenter(description, 160, 112);
    }
}

void HuntMaterialDetailView::redrawCount() {
    bool several = queue_.size() >= 2;
    if (engine::Node* icon = childByTag(kRedIconTag))
        icon->setVisible(several);
    auto* count = dynamic_cast<engine::Label*>(childByTag(kCountTag));
    if (!count)
        return;
    count->setVisible(several);
    // "N more to come", not a number of words held.
    count->setString("あと" + std::to_string(queue_.size() - (queue_.empty() ? 0 : 1)));
    ViewHelper::setCenter(count, 273, 135);
}

void HuntMaterialDetailView::onCloseHuntMaterialDetailView() {
    VeskSoundManager::playCommonCategoryChangeSound();
    // The erase needs an element to remove, so a press on an empty queue only plays the sound and
    // redraws.
    if (!queue_.empty())
        queue_.erase(queue_.begin());
    redrawDisplay();
    redrawCount();
    // Only the two texts fade in for the next word; window, pill and close button stay as they
    // are.
    for (int tag : {kTitleTag, kDescriptionTag}) {
        if (engine::Node* label = childByTag(tag)) {
            label->setOpacity(0);
            ViewHelper::viewFade(label, 0.2f, true);
        }
    }
}
