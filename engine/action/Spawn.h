/*
 * Declares an action whose state is just its children, so progress is read from them.
 */
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs actions together; done when the longest is.
class Spawn : public Action {
public:
    static Ref<Spawn> create(std::vector<Ref<Action>> actions);
    // Takes the list as it is; create is what removes null entries, which the methods would
    // dereference.
    explicit Spawn(std::vector<Ref<Action>> actions) : actions_(std::move(actions)) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override;
    void stop() override;
    double duration() const override;

private:
    std::vector<Ref<Action>> actions_;
};

}  // namespace engine
