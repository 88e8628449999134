/*
 * Runs child actions side by side on one target, giving each unfinished one the full time step.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

namespace engine {

Ref<Spawn> Spawn::create(std::vector<Ref<Action>> actions) {
    std::erase(actions, nullptr);
    return make<Spawn>(std::move(actions));
}

void Spawn::start(Node* target) {
    Action::start(target);
    for (auto& a : actions_)
        a->start(target);
}

double Spawn::step(double dt) {
    // Keeps this action alive to the return, even if a child drops the last outside reference to
    // it.
    Ref<Spawn> keep(this);
    double left = dt;
    for (auto& a : actions_) {
        if (!target_)
            break;
        // The smallest remainder wins: if two children leave 0.3 and 0.1, 0.1 is passed on.
        if (!a->isDone())
            left = std::min(left, a->step(dt));
    }
    return isDone() ? left : 0;
}

bool Spawn::isDone() const {
    // An empty list counts as done, so step then hands back all of dt.
    return std::all_of(actions_.begin(), actions_.end(),
                       [](const Ref<Action>& a) { return a->isDone(); });
}

void Spawn::stop() {
    for (auto& a : actions_)
        a->stop();
    Action::stop();
}

double Spawn::duration() const {
    double longest = 0;
    for (const auto& a : actions_)
        longest = std::max(longest, a->duration());
    return longest;
}

}  // namespace engine
