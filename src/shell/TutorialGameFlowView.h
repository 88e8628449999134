#pragma once

#include "engine/base/Value.h"
#include "src/ui/ModalView.h"

// The picture that explains the game's loop to a new player, closed with its OK button.
class TutorialGameFlowView : public ModalView {
public:
    static constexpr int kTouchPriority = -128;

    // kind: a boxed integer; kind 1 shows the game-flow picture.
    static engine::Ref<TutorialGameFlowView> createWithParamParent(const engine::Value& kind,
                                                                   VeskCallBack* sink);
    // Takes every touch from now on.
    TutorialGameFlowView() : ModalView(kTouchPriority) {}

    bool init(const engine::Value& kind, VeskCallBack* sink);
    void onOkButton();
};
