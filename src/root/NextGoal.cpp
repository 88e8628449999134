/*
 * Turns a WaitingWork snapshot into the goal strip's hint and the tabs' marks, keeping no state
 * between calls. choose returns at its first match, so the order of its tests is the order of
 * priority.
 */
#include "src/root/NextGoal.h"

#include "src/city/CityEventView.h"

namespace {

constexpr int kStaffUpgrade = 1;

// Needs hires below nextUnlockAt, which choose has checked: 7 hires with an unlock at 10 give 3
// left and "(7/10)".
NextGoal unlockProgress(const WaitingWork& work) {
    std::string left = std::to_string(work.nextUnlockAt - work.hires);
    std::string text = CityEventView::shortNameOf(work.nextCompany) + "解放まで あと" + left +
                       "人 (" + std::to_string(work.hires) + "/" +
                       std::to_string(work.nextUnlockAt) + ")";
    return NextGoal{text, NextGoal::kHireTab, work.hires, work.nextUnlockAt};
}

}  // namespace

std::optional<NextGoal> NextGoal::choose(const WaitingWork& work) {
    if (!work.firstTutorialDone)
        return std::nullopt;
    if (work.studentsWaiting > 0)
        return NextGoal{"学生が待っています", kHireTab};
    if (work.companyToVisit != 0)
        return NextGoal{CityEventView::shortNameOf(work.companyToVisit) + "に報告しよう", kCityTab};
    if (work.formCanBeMade)
        return NextGoal{"作れる募集要項があります", kRecipeTab};
    if (work.formCanBePut)
        return NextGoal{"募集要項を選考に出そう", kHireTab};
    if (work.affordableUpgrade != 0)
        return NextGoal{work.affordableUpgrade == kStaffUpgrade ? "スタッフを増やせます"
                                                                : "講師をレベルアップできます",
                        kCityTab};
    if (work.nextCompany != 0 && work.hires < work.nextUnlockAt)
        return unlockProgress(work);
    return NextGoal{"説明会で言霊を集めよう", kSessionTab};
}

// Separate from choose: several tabs can be marked at once, and the session tab's mark follows a
// full floor, which choose does not look at.
bool NextGoal::waitsOn(const WaitingWork& work, int tab) {
    switch (tab) {
        case kHireTab:
            return work.studentsWaiting > 0;
        case kRecipeTab:
            return work.formCanBeMade;
        case kSessionTab:
            return work.sessionFloorFull;
        default:
            return false;
    }
}
