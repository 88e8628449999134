#pragma once

#include "engine/base/Dict.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// Stand-in cross-promotion button until the real one lands.
class MyAdButton : public AlphaLayer {
public:
    static engine::Ref<MyAdButton> create(const engine::Dict& params, VeskCallBack* sink);
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);
    void setTouchState(bool enable);
    void onAppear();
    void onDisappear();
};
