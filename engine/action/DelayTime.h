/*
 * Fills time in a sequence: the base class counts the duration and returns leftover dt, while
 * update() changes nothing.
 */
#pragma once

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Waits; used inside sequences.
class DelayTime : public IntervalAction {
public:
    static Ref<DelayTime> create(double duration) { return make<DelayTime>(duration); }
    explicit DelayTime(double duration) : IntervalAction(duration) {}

protected:
    void update(float) override {}
};

}  // namespace engine
