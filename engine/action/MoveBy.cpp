/*
 * Moves a node by an offset, measured from the position that start records.
 */
#include "engine/action/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

Ref<MoveBy> MoveBy::create(double duration, Vec2 delta) {
    return make<MoveBy>(duration, delta);
}

void MoveBy::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->position();
}

void MoveBy::update(float t) {
    if (!target_)
        return;
    // Caps t at 1 so that the move cannot overshoot the offset.
    target_->setPosition(from_ + delta_ * (t >= 1 ? 1.0f : t));
}

}  // namespace engine
