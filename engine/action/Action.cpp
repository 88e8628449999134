/*
 * Turns elapsed time into progress from 0 to 1 for timed actions, with start() rewinding them for
 * another run.
 */
#include "engine/action/Action.h"

#include <algorithm>

namespace engine {

void Action::start(Node* target) {
    target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    done_ = false;
}

double IntervalAction::step(double dt) {
    if (done_)
        return dt;
    elapsed_ += dt;
    // A zero duration ends here, before the division; duration 1, elapsed 0.9 and dt 0.25 hand
    // back 0.15.
    if (elapsed_ >= duration_) {
        done_ = true;
        update(1.0f);
        return elapsed_ - duration_;
    }
    update(static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0)));
    return 0;
}

}  // namespace engine
