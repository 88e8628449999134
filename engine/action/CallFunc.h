#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Calls a function once, at once; used at the end of sequences.
class CallFunc : public Action {
public:
    static Ref<CallFunc> create(std::function<void()> fn) { return make<CallFunc>(std::move(fn)); }
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return 0; }

private:
    std::function<void()> fn_;
    bool done_ = false;
};

}  // namespace engine
