#include "src/ui/RectPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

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
    corners_ = {engine::Vec2{0, -kOverhang}, engine::Vec2{win.width, -kOverhang},
                engine::Vec2{win.width, win.height + kOverhang},
                engine::Vec2{0, win.height + kOverhang}};
    auto a = static_cast<uint8_t>(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
    drawPolygon({corners_.begin(), corners_.end()}, {color.r, color.g, color.b, a}, 0, {});
}
