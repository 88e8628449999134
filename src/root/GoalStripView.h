#pragma once

#include <optional>

#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "src/root/NextGoal.h"
#include "src/ui/VeskCallBack.h"

// The band below the tab bar on a host without a banner: the next goal's text, a small bar
// when the goal has a progress figure, and a tap that reports the goal's tab
// ("onGoalStripTapped" with the boxed tab number).
class GoalStripView : public engine::Node {
public:
    static constexpr float kWidth = 320;
    static constexpr float kHeight = 50;
    static constexpr float kBarWidth = 180;

    static engine::Ref<GoalStripView> create(VeskCallBack* sink);

    // Shows a goal, or hides the strip for none.
    void show(const std::optional<NextGoal>& goal);

    const std::optional<NextGoal>& goal() const { return goal_; }

private:
    bool init(VeskCallBack* sink);
    void onTap();
    void fitText();

    VeskCallBack* sink_ = nullptr;
    std::optional<NextGoal> goal_;
    engine::Label* text_ = nullptr;
    engine::LayerColor* bar_ = nullptr;
    engine::LayerColor* barFill_ = nullptr;
};
