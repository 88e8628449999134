/*
 * Derives each position from the window height and the two window tops, so text, plates and names
 * move with their window when the screen height changes.
 */
#include "src/city/EventScreenLayout.h"

#include <algorithm>

#include "src/core/VeskUtil.h"

namespace {

constexpr float kFullWindowHeight = 200;
constexpr float kBannerTop = 50;
constexpr float kPlateHeight = 60;
// How far into a window, from its top, the middle of its text lies, as a share of its height.
constexpr float kTextDepth = 0.42f;

}  // namespace

// Takes the banner area and two plates off the height and halves the rest: a top at 480 gives (480
// - 50 - 120) / 2 = 155, and from 570 on it stays 200.
float EventScreenLayout::windowHeight() {
    float room = (upperWindowTop() - kBannerTop - 2 * kPlateHeight) / 2;
    return std::min(kFullWindowHeight, room);
}

float EventScreenLayout::upperWindowTop() {
    return VeskUtil::convert480HeightToScreenHeight(480);
}

// The second value keeps the window's lower edge at 50 or higher.
float EventScreenLayout::lowerWindowTop() {
    return std::max(VeskUtil::convert480HeightToScreenHeight(200), kBannerTop + windowHeight());
}

float EventScreenLayout::upperTextY() {
    return upperWindowTop() - kTextDepth * windowHeight();
}

float EventScreenLayout::lowerTextY() {
    return lowerWindowTop() - kTextDepth * windowHeight();
}

float EventScreenLayout::upperPlateTop() {
    return upperWindowTop() - windowHeight() + 35;
}

float EventScreenLayout::lowerPlateTop() {
    return lowerWindowTop() + 40;
}

float EventScreenLayout::upperNameY() {
    return upperPlateTop() - 30;
}

float EventScreenLayout::lowerNameY() {
    return lowerPlateTop() - 28;
}
