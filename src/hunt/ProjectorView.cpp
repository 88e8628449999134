/*
 * Lays two pictures, the projector and its screen, into a fixed 130 x 108 layer anchored at its
 * top-left corner.
 */
#include "src/hunt/ProjectorView.h"

#include "engine/scene/Sprite.h"
#include "src/ui/ViewHelper.h"

engine::Ref<ProjectorView> ProjectorView::createWithParam(const engine::Dict& params) {
    engine::Ref<ProjectorView> view = engine::make<ProjectorView>();
    return view->init(params) ? view : nullptr;
}

bool ProjectorView::init(const engine::Dict&) {
    ViewHelper::setContentSize(this, 130, 108);
    setAnchorPoint({0, 1});
    engine::Ref<engine::Sprite> projector =
        engine::Sprite::create("Images/setsumeikai/projector_image.png");
    ViewHelper::setScale(projector, 130, 108);
    // y 108 is the layer's full height, so the projector starts at the top.
    ViewHelper::setOrigin(projector, 0, 108);
    addChild(projector, 0, kProjectorTag);
    engine::Ref<engine::Sprite> screen =
        engine::Sprite::create("Images/setsumeikai/projector_bg_image.png");
    ViewHelper::setScale(screen, 94, 58);
    // The screen is centred across: 130 - 18 - 94 leaves 18 on the right too.
    ViewHelper::setOrigin(screen, 18, 80);
    addChild(screen, 0, kScreenTag);
    return true;
}
