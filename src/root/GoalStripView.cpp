/*
 * Builds a hidden strip once, from a picture button, a two-layer bar and a label, and reuses those
 * nodes for each goal given to show. The plain pointers to the label and bar pieces rely on the
 * nodes staying children of this view. show also keeps the goal, from which onTap takes the tab it
 * reports to the sink. The sink is held as a plain pointer too, so it has to outlive the strip's
 * taps.
 */
#include "src/root/GoalStripView.h"

#include <algorithm>

#include "src/core/DesignSpace.h"
#include "src/core/ViewEvents.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kPicture = "Images/common/goal_strip.png";
constexpr engine::Color3B kInk{59, 47, 47};
constexpr engine::Color4B kBarTrack{201, 207, 220, 255};
constexpr engine::Color4B kBarFill{92, 201, 167, 255};
constexpr float kTextSize = 13;
// The text sits right of the flag at the strip's left and left of the chevron at its right.
constexpr float kTextCentreX = 170;
// The widest a text may be there; a longer one (a far company's count) is set smaller.
constexpr float kTextRoom = 232;
// Centres the bar on the text: 170 - 180 / 2 = 80.
constexpr float kBarLeft = kTextCentreX - GoalStripView::kBarWidth / 2;
constexpr float kBarBottom = 11;
constexpr float kBarHeight = 5;

engine::Ref<engine::LayerColor> barPiece(engine::Color4B color, const char* name) {
    float s = DesignSpace::scale();
    engine::Ref<engine::LayerColor> piece =
        engine::LayerColor::create(color, GoalStripView::kBarWidth * s, kBarHeight * s);
    piece->setPosition(kBarLeft * s, kBarBottom * s);
    piece->setName(name);
    return piece;
}

}  // namespace

engine::Ref<GoalStripView> GoalStripView::create(VeskCallBack* sink) {
    engine::Ref<GoalStripView> view = engine::make<GoalStripView>();
    return view->init(sink) ? view : nullptr;
}

bool GoalStripView::init(VeskCallBack* sink) {
    sink_ = sink;
    setName("goalStrip");
    ViewHelper::setContentSize(this, kWidth, kHeight);
    engine::Ref<engine::Menu> button =
        ViewHelper::createImageButtonAsSingle(kPicture, [this](engine::MenuItem*) { onTap(); });
    // The button's picture is centred on its box's lower-left corner: that corner goes to the
    // strip's middle.
    ViewHelper::setOrigin(button, kWidth / 2, kHeight * 1.5f);
    addChild(button);
    engine::Ref<engine::LayerColor> bar = barPiece(kBarTrack, "goalBar");
    bar_ = bar.get();
    // Track before fill, so that the fill is drawn over it.
    addChild(bar);
    engine::Ref<engine::LayerColor> fill = barPiece(kBarFill, "goalBarFill");
    barFill_ = fill.get();
    addChild(fill);
    engine::Ref<engine::Label> text = ViewHelper::createTextLabel("", 1, kInk, kTextSize);
    text->setName("goalText");
    text_ = text.get();
    addChild(text);
    setVisible(false);
    return true;
}

void GoalStripView::show(const std::optional<NextGoal>& goal) {
    // Stored even when empty, so that a tap after the goal has gone has no old tab to report.
    goal_ = goal;
    setVisible(goal.has_value());
    if (!goal)
        return;
    // Also guards the division below against a needed of 0.
    bool progress = goal->needed > 0;
    text_->setString(goal->text);
    fitText();
    // With a bar the text moves up to 30 to clear it; alone it sits at the middle, 25.
    ViewHelper::setCenterAsHalfAnchor(text_, kTextCentreX, progress ? 30 : kHeight / 2);
    bar_->setVisible(progress);
    barFill_->setVisible(progress);
    // The cast avoids integer division: 3 of 12 gives 0.25, a fill 45 of 180 units wide.
    float share = progress ? static_cast<float>(goal->done) / goal->needed : 0;
    float s = DesignSpace::scale();
    barFill_->setContentSize({kBarWidth * s * std::clamp(share, 0.0f, 1.0f), kBarHeight * s});
}

void GoalStripView::fitText() {
    // Back to full size before measuring, or the last text's shrinking would distort the width. A
    // text 290 wide is then set at 232 / 290 = 0.8.
    text_->setScale(1);
    float width = DesignSpace::toDesign(text_->boundingBox()).size.width;
    text_->setScale(width > kTextRoom ? kTextRoom / width : 1);
}

void GoalStripView::onTap() {
    if (goal_ && sink_)
        sink_->eventFromView(ViewEvent::onGoalStripTapped, goal_->tab);
}
