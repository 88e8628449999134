#pragma once

#include "engine/base/Dict.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The tappable business-card counter of the hiring and session floors, with the one-time tap
// hint for new players and the short result pictures shown below the card.
class BusinessCardWindow : public AlphaLayer {
public:
    static constexpr int kButtonTag = 10025;
    static constexpr int kCountTag = 10026;
    static constexpr int kHintTag = 10027;

    static engine::Ref<BusinessCardWindow> create(const engine::Dict& params, VeskCallBack* sink);

    // The parameters are not read.
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    // Shows the saved number of cards again.
    void updateValue();
    void addValue(int delta);
    // 0 no card left, 1 used on the hiring floor, 2 used in a session, 3 and 4 nothing to
    // speed up.
    void drawMessageWindow(int type);
    void setButtonState(bool enabled);
    // Shows the tap hint now and asks for it on the next window built.
    void enableTapHelp();
    // The card was tapped: the hint goes for good and the sink hears "onBusinessCardTouch".
    void onTouch();
    void pauseTimer();
    void mainLoop(float dt);

private:
    VeskCallBack* sink_ = nullptr;
    int tapHintProgress_ = 0;
};
