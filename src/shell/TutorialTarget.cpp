/*
 * Finds the view a tutorial step talks about and works out where a panel can stand without
 * covering it. A step number becomes a name pattern, find walks the node tree for a visible view
 * that fits, and the box of that view decides between a high and a low panel position. The
 * functions share only constant tables, so they can be called in any order.
 */
#include "src/shell/TutorialTarget.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <map>

#include "engine/scene/Menu.h"

namespace {

// A step's view, by step; the steps missing are about the screen as a whole.
const std::map<int, std::string>& targets() {
    static const std::map<int, std::string> byStep{
        {0, "companyButton7"},    {4, "material_#"},       {6, "hintButton"},
        {8, "recipeSlotButton1"}, {9, "chooserPhrase"},    {10, "execButton"},
        {14, "execButton"},       {15, "boostWindow"},     {16, "chara#"},
        {17, "currentMoney"},     {35, "materialButton#"}, {38, "shareButton"},
        {44, "boostWindow"},      {45, "purchaseButton1"},
    };
    return byStep;
}

// The city's first visit, the recipe desk's hint button and the card counter have pointers of
// their own.
constexpr int kStepsWithTheirOwnPointer[] = {0, 6, 44};

// The comparisons are strict: a panel whose edge just touches the target does not count as
// covering it.
bool overlaps(float bottom, float top, const engine::Rect& target) {
    return bottom < target.maxY() && target.minY() < top;
}

}  // namespace

std::string TutorialTarget::namePatternOf(int step) {
    auto found = targets().find(step);
    return found == targets().end() ? std::string() : found->second;
}

// "chara#" fits "chara3" and "chara12" but not "chara", as only the first character after the
// prefix has to be a digit. An empty pattern fits nothing, so a step without a target finds no
// view.
bool TutorialTarget::nameFits(const std::string& name, const std::string& pattern) {
    if (pattern.empty() || pattern.back() != '#')
        return !pattern.empty() && name == pattern;
    std::string prefix = pattern.substr(0, pattern.size() - 1);
    // The cast matters because isdigit is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    return name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
           std::isdigit(static_cast<unsigned char>(name[prefix.size()]));
}

engine::Node* TutorialTarget::find(engine::Node* root, const std::string& pattern) {
    // A hidden node rules out its whole subtree, even children marked visible.
    if (!root || !root->isVisible())
        return nullptr;
    // A fitting view with no height is passed over, but its children are still searched.
    if (nameFits(root->name(), pattern) && drawnBox(root).size.height > 0)
        return root;
    for (const auto& child : root->children()) {
        if (engine::Node* found = find(child.get(), pattern))
            return found;
    }
    return nullptr;
}

engine::Rect TutorialTarget::drawnBox(engine::Node* view) {
    // A menu without items falls back to its own box.
    if (dynamic_cast<engine::Menu*>(view) && view->childCount() > 0)
        return view->children().front()->worldBoundingBox();
    return view->worldBoundingBox();
}

bool TutorialTarget::screenPointsAtIt(int step) {
    return std::find(std::begin(kStepsWithTheirOwnPointer), std::end(kStepsWithTheirOwnPointer),
                     step) != std::end(kStepsWithTheirOwnPointer);
}

float TutorialTarget::panelTopFor(const engine::Rect& target, float panelHeight,
                                  float screenHeight) {
    float high = screenHeight - kTopGap;
    float low = kBottomEdge + panelHeight;
    // With a screen of 480 and a panel of 100, high is 472 and low is 210. A target from 200 to
    // 260 has its middle at 230, below 240, and the high panel, from 372 to 472, clears it. A
    // target from 100 to 378 also tries high first, overlaps it and gets 210. The second place is
    // returned without a check of its own.
    bool upperFirst = (target.minY() + target.maxY()) / 2 < screenHeight / 2;
    float first = upperFirst ? high : low;
    float second = upperFirst ? low : high;
    return overlaps(first - panelHeight, first, target) ? second : first;
}
