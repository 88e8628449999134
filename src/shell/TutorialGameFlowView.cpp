/*
 * Covers the screen with a white page, an explanatory picture for one kind, and an OK button. init
 * builds everything at once, without a fade, and onOkButton closes the view and tells the sink
 * through closeView.
 */
#include "src/shell/TutorialGameFlowView.h"

#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "src/core/VeskSoundManager.h"
#include "src/core/VeskUtil.h"
#include "src/core/ViewEvents.h"
#include "src/ui/ViewHelper.h"

namespace {

constexpr const char* kWhitePicture = "Images/util/simple_white_rect.png";

}  // namespace

engine::Ref<TutorialGameFlowView> TutorialGameFlowView::createWithParamParent(
    const engine::Value& kind, VeskCallBack* sink) {
    engine::Ref<TutorialGameFlowView> view = engine::make<TutorialGameFlowView>();
    return view->init(kind, sink) ? view : nullptr;
}

bool TutorialGameFlowView::init(const engine::Value& kind, VeskCallBack* sink) {
    sink_ = sink;
    engine::Ref<engine::Sprite> white = engine::Sprite::create(kWhitePicture);
    ViewHelper::setScale(white, 320, 568);
    // The origin is the top-left corner and y grows upwards, so 568 is the top of the 320 x 568
    // design area.
    ViewHelper::setOrigin(white, 0, 568);
    addChild(white);
    ViewHelper::addBackgroundTopBand(this, kWhitePicture);
    // Any other kind leaves the white page with only its OK button.
    if (kind.asInt() == 1) {
        engine::Ref<engine::Sprite> help =
            engine::Sprite::create("Images/tutorial/tutorial_game_flow_help.png");
        ViewHelper::setScale(help, 320, 480);
        // The picture is laid out for a screen 480 high, so its middle, 240, is converted to the
        // actual height.
        ViewHelper::setCenterAsHalfAnchor(help, 160, VeskUtil::convert480HeightToScreenHeight(240));
        addChild(help);
    }
    engine::Ref<engine::Menu> ok = ViewHelper::createImageButtonAsSingle(
        "Images/util/button_tape/tape_button_ok.png", [this](engine::MenuItem*) { onOkButton(); });
    ViewHelper::setCenter(ok, 210, 100);
    addChild(ok);
    return true;
}

void TutorialGameFlowView::onOkButton() {
    VeskSoundManager::playCommandButtonSound();
    closeView([this] { tellSink(ViewEvent::onCloseTutorialGameFlowView); });
}
