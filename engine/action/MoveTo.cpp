/*
 * Moves a node in a straight line from the position start records to a given point.
 */
#include "engine/action/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

Ref<MoveTo> MoveTo::create(double duration, Vec2 to) {
    return make<MoveTo>(duration, to);
}

void MoveTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->position();
}

void MoveTo::update(float t) {
    if (!target_)
        return;
    // Assigns to_ itself at the end, since the interpolated sum could miss it by rounding.
    target_->setPosition(t >= 1 ? to_ : from_ + (to_ - from_) * t);
}

}  // namespace engine
