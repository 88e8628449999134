#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs actions one after another; time left over by one goes to the next in the same frame.
class Sequence : public Action {
public:
    static Ref<Sequence> create(std::vector<Ref<Action>> actions);
    explicit Sequence(std::vector<Ref<Action>> actions) : actions_(std::move(actions)) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return index_ >= actions_.size(); }
    void stop() override;
    double duration() const override;

private:
    std::vector<Ref<Action>> actions_;
    std::size_t index_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
