#pragma once

#include <optional>
#include <string>

#include "src/root/WaitingWork.h"

// The one most useful next step for the player, chosen from what waits, in a fixed order: a
// student to hire, a company whose event waits, a form to make, a form to put under selection,
// an upgrade the money pays for, the next company's unlock (with its progress), and else the
// session room. Nothing while the first tutorial runs: it tells the player what to do itself.
class NextGoal {
public:
    static constexpr int kHireTab = 1;
    static constexpr int kRecipeTab = 2;
    static constexpr int kSessionTab = 3;
    static constexpr int kCityTab = 4;

    std::string text;
    // The tab (1 to 5) the step is about, which a tap opens.
    int tab = 0;
    // done of needed, when the step has a progress figure (needed 0: none).
    int done = 0;
    int needed = 0;

    static std::optional<NextGoal> choose(const WaitingWork& work);
    // Whether something waits for the player on the hiring, recipe or session tab: the tab's
    // mark. The city's mark is the tab bar's new-event badge, which keeps its own rule; on the
    // info tab nothing waits.
    static bool waitsOn(const WaitingWork& work, int tab);
};
