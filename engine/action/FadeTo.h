#pragma once

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Changes the target's opacity to a value over a duration.
class FadeTo : public IntervalAction {
public:
    static Ref<FadeTo> create(double duration, int opacity);
    // A fade in runs from 0 to 255 and a fade out from 255 to 0, whatever the start.
    static Ref<FadeTo> fadeIn(double duration) { return make<FadeTo>(duration, 255, 0); }
    static Ref<FadeTo> fadeOut(double duration) { return make<FadeTo>(duration, 0, 255); }

    // from < 0: start at the target's opacity when the action starts.
    FadeTo(double duration, int opacity, int from = -1)
        : IntervalAction(duration), fixedFrom_(from), to_(opacity) {}
    void start(Node* target) override;

protected:
    void update(float t) override;

private:
    int fixedFrom_;
    int from_ = 255;
    int to_;
};

}  // namespace engine
