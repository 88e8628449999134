#pragma once

#include "engine/base/Dict.h"
#include "engine/base/Geometry.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The cross-promotion panel of the hiring floor: on every third time the floor empties (counted
// across restarts) it slides in from the left edge with the icon of one of the maker's five other
// apps, picked at random, and a press opens that app's store page. The floor slides it out again
// when a new résumé opens or forms were put.
class MyAdButton : public AlphaLayer {
public:
    static constexpr int kButtonTag = 10025;
    static constexpr int kIconTag = 10026;
    static constexpr int kAppCount = 5;

    // Neither the parameters nor the sink are read.
    static engine::Ref<MyAdButton> create(const engine::Dict& params, VeskCallBack* sink);
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    void onButton();
    void setTouchState(bool enable);
    // The floor has just become empty.
    void onAppear();
    void onDisappear();
    void onDrawButton();
    void onDisappearFinish();

    int appIndex() const { return appIndex_; }

private:
    int appIndex_ = 0;
    engine::Vec2 hiddenPosition_;
    engine::Vec2 shownPosition_;
};
