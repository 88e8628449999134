/*
 * Builds a white panel from three sprites stretched to 320 units wide. createWithParam hands a
 * fresh object to init and gives null when init fails. init adds the white picture before the
 * lines, so the lines are drawn over it.
 */
#include "src/ui/WhiteFrameWindowView.h"

#include "engine/base/Value.h"
#include "engine/scene/Sprite.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr int kDefaultHeight = 300;
constexpr float kDefaultOpacity = 0.8f;
constexpr float kWidth = 320;
constexpr float kLineHeight = 14;

void addFrameLine(engine::Node* panel, float top) {
    engine::Ref<engine::Sprite> line = engine::Sprite::create("Images/util/common_window_line.png");
    ViewHelper::setScale(line, kWidth, kLineHeight);
    ViewHelper::setOrigin(line, 0, top);
    panel->addChild(line);
}

}  // namespace

engine::Ref<WhiteFrameWindowView> WhiteFrameWindowView::createWithParam(
    const engine::Dict& params) {
    engine::Ref<WhiteFrameWindowView> view = engine::make<WhiteFrameWindowView>();
    return view->init(params) ? view : nullptr;
}

bool WhiteFrameWindowView::init(const engine::Dict& params) {
    auto height = static_cast<float>(params.get("sizeY").asInt(kDefaultHeight));
    float opacity = params.get("opacity").asFloat(kDefaultOpacity);
    ViewHelper::setContentSize(this, kWidth, height);

    engine::Ref<engine::Sprite> white = engine::Sprite::create("Images/util/simple_white_poly.png");
    ViewHelper::setScale(white, kWidth, height);
    ViewHelper::setOrigin(white, 0, height);
    white->setOpacity(static_cast<int>(opacity * 255));
    addChild(white);

    // Both lines are 14 high and stick out of the panel: at height 300 the upper one spans 310
    // down to 296, the lower one 8 down to -6.
    addFrameLine(this, height + 10);
    addFrameLine(this, 8);
    return true;
}
