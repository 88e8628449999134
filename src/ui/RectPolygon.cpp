#include "src/ui/RectPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Director.h"
#include "src/core/DesignSpace.h"
#include "src/core/VeskGlobalData.h"

namespace {

constexpr float kOverhang = 250;

}  // namespace

engine::Ref<RectPolygon> RectPolygon::create() {
    return engine::make<RectPolygon>();
}

RectPolygon::RectPolygon() {
    setAnchorPoint({0, 1});
    setIgnoreAnchorPointForPosition(false);
}

void RectPolygon::drawFullRect(float alpha, engine::Color3B color) {
    clear();
    engine::Size win = VeskGlobalData::getWinSize();
    // A phone taller than the canvas and its overhang is still covered to its top.
    float top = std::max(win.height + kOverhang, engine::Director::shared().winSize().height);
    // A window wider than the design is covered over its side margins too.
    float left = -DesignSpace::margin();
    float right = win.width + DesignSpace::margin();
    corners_ = {engine::Vec2{left, -kOverhang}, engine::Vec2{right, -kOverhang},
                engine::Vec2{right, top}, engine::Vec2{left, top}};
    auto a = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    drawPolygon({corners_.begin(), corners_.end()}, {color.r, color.g, color.b, a}, 0, {});
}
