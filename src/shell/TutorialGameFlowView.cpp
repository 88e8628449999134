#include "src/shell/TutorialGameFlowView.h"

#include <algorithm>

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

namespace {

// The picture's texts end this far below its top edge.
constexpr float kOkBelowTop = 358;
constexpr float kLowestOk = 80;
constexpr engine::Color3B kPaper{255, 246, 229};

}  // namespace

bool TutorialGameFlowView::init(const engine::Value& kind, VeskCallBack* sink) {
    sink_ = sink;
    float top = VeskUtil::convert480HeightToScreenHeight(480);
    engine::Ref<engine::Sprite> white = engine::Sprite::create(kWhitePicture);
    ViewHelper::setScale(white, 320, std::max(top, 568.0f));
    ViewHelper::setOrigin(white, 0, std::max(top, 568.0f));
    // Under the picture, the screen continues its paper colour.
    if (kind.asInt() == 1)
        white->setColor(kPaper);
    addChild(white);
    ViewHelper::addBackgroundTopBand(this, kWhitePicture);
    if (kind.asInt() == 1) {
        engine::Ref<engine::Sprite> help =
            engine::Sprite::create("Images/tutorial/tutorial_game_flow_help.png");
        // Hung from the top of the screen, so no empty strip shows above it.
        ViewHelper::setScale(help, 320, 480);
        ViewHelper::setOrigin(help, 0, top);
        addChild(help);
    }
    engine::Ref<engine::Menu> ok = ViewHelper::createImageButtonAsSingle(
        "Images/util/button_tape/tape_button_ok.png", [this](engine::MenuItem*) { onOkButton(); });
    // Just under the picture's last line, above the banner area on every screen.
    ok->setName("gameFlowOkButton");
    ok->setAnchorPoint({0, 0});
    ViewHelper::setOriginWithOutAnchor(ok, 160, std::max(kLowestOk, top - kOkBelowTop));
    addChild(ok);
    return true;
}

void TutorialGameFlowView::onOkButton() {
    VeskSoundManager::playCommandButtonSound();
    closeView([this] { tellSink(ViewEvent::onCloseTutorialGameFlowView); });
}
