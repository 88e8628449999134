#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

// What each paged tutorial step is about on screen, and where its panel goes so that it stays in
// sight. Heights are design units from the bottom of the screen.
class TutorialTarget {
public:
    // The name the step's view is registered under; a trailing "#" stands for any number (the
    // first student on the floor, the first word in the room). Empty for a step about nothing in
    // particular on screen.
    static std::string namePatternOf(int step);
    // The first view shown under root whose name fits the pattern, or nothing.
    static engine::Node* find(engine::Node* root, const std::string& pattern);
    static bool nameFits(const std::string& name, const std::string& pattern);
    // The box a view is drawn in: a menu's is its first item's.
    static engine::Rect drawnBox(engine::Node* view);
    // Steps whose screen shows a pointer of its own on the view.
    static bool screenPointsAtIt(int step);

    // The top edge of a panel of this height that leaves the target in sight: the upper part of
    // the screen for a target in its lower half, the part above the tab bar for one in its upper
    // half; the other part when the first would still cover the target.
    static float panelTopFor(const engine::Rect& target, float panelHeight, float screenHeight);

    // The panel's edges in each place.
    static constexpr float kTopGap = 8;
    static constexpr float kBottomEdge = 110;
};
