/*
 * Scales a node on each axis separately, from the factors read in start to the requested ones.
 */
#include "engine/action/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

Ref<ScaleTo> ScaleTo::create(double duration, float scaleX, float scaleY) {
    return make<ScaleTo>(duration, scaleX, scaleY);
}

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    if (!target_)
        return;
    // The final values are set as given, free of rounding from the interpolation below.
    if (t >= 1) {
        target_->setScaleX(toX_);
        target_->setScaleY(toY_);
        return;
    }
    target_->setScaleX(fromX_ + (toX_ - fromX_) * t);
    target_->setScaleY(fromY_ + (toY_ - fromY_) * t);
}

}  // namespace engine
