/*
 * Fades a node's opacity linearly, picking the starting value in start().
 */
#include "engine/action/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Ref<FadeTo> FadeTo::create(double duration, int opacity) {
    return make<FadeTo>(duration, opacity);
}

void FadeTo::start(Node* target) {
    IntervalAction::start(target);
    // A negative fixedFrom_ means starting from the node's current opacity.
    from_ = fixedFrom_ >= 0 ? fixedFrom_ : target->opacity();
}

void FadeTo::update(float t) {
    if (!target_)
        return;
    // Halfway from 255 to 0 gives 127.5, rounded to 128.
    target_->setOpacity(t >= 1 ? to_ : static_cast<int>(std::lround(from_ + (to_ - from_) * t)));
}

}  // namespace engine
