#pragma once

#include <cstdint>

#include "engine/base/Dict.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The balloon that counts down a running word boost ("あと10秒"). It shows exactly while the
// boost runs, which is how the session floor knows to fill its slots at once.
class HuntBoostTimeWindow : public AlphaLayer {
public:
    static constexpr int kTextTag = 10025;
    // What one card adds to the boost.
    static constexpr uint32_t kBoostSeconds = 10;
    static constexpr uint32_t kMostSecondsAhead = 999;

    // The saved end of the running boost (0 when none was saved). An end further ahead than one
    // card's boost from now (an edited save, a clock set back) reads as that, with one log line.
    static uint32_t savedFinishTime(uint32_t now);

    // The parameters are not read; the end time of a boost still running is read from the store
    // (savedFinishTime).
    static engine::Ref<HuntBoostTimeWindow> create(const engine::Dict& params, VeskCallBack* sink);
    virtual bool init(const engine::Dict& params, VeskCallBack* sink);

    void onFrameCallBack(uint32_t now);
    void execBoost(uint32_t finishTime);

    bool isBoosting() const { return isBoosting_; }
    uint32_t finishTime() const { return finishTime_; }

private:
    VeskCallBack* sink_ = nullptr;
    bool isBoosting_ = false;
    uint32_t finishTime_ = 0;
};
