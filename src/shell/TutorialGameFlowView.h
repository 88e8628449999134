#pragma once

#include "engine/base/Value.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The picture that explains the game's loop to a new player, closed with its OK button.
class TutorialGameFlowView : public AlphaLayer {
public:
    static constexpr int kTouchPriority = -128;

    // kind: a boxed integer; kind 1 shows the game-flow picture.
    static engine::Ref<TutorialGameFlowView> createWithParamParent(const engine::Value& kind,
                                                                   VeskCallBack* sink);
    // Takes every touch from now on.
    TutorialGameFlowView();

    bool init(const engine::Value& kind, VeskCallBack* sink);
    void onOkButton();
    bool onTouchBegan(engine::Touch& touch) override;

private:
    VeskCallBack* sink_ = nullptr;
};
