/*
 * Runs child actions in turn on one target: step starts the child at index_ when it is first
 * needed and moves on once it is done.
 */
#include "engine/action/Sequence.h"

namespace engine {

Ref<Sequence> Sequence::create(std::vector<Ref<Action>> actions) {
    std::erase(actions, nullptr);
    return make<Sequence>(std::move(actions));
}

void Sequence::start(Node* target) {
    Action::start(target);
    index_ = 0;
    currentStarted_ = false;
}

double Sequence::step(double dt) {
    // Keeps this sequence alive to the return, even if a child's step drops the last outside
    // reference to it.
    Ref<Sequence> keep(this);
    while (index_ < actions_.size() && target_) {
        Action& current = *actions_[index_];
        if (!currentStarted_) {
            current.start(target_);
            currentStarted_ = true;
        }
        dt = current.step(dt);
        if (!current.isDone())
            return 0;
        ++index_;
        currentStarted_ = false;
    }
    return dt;
}

void Sequence::stop() {
    // A child that has not been started is not stopped.
    if (index_ < actions_.size() && currentStarted_)
        actions_[index_]->stop();
    Action::stop();
}

double Sequence::duration() const {
    double total = 0;
    for (const auto& a : actions_)
        total += a->duration();
    return total;
}

}  // namespace engine
