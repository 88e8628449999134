#pragma once

#include "engine/base/Object.h"

namespace engine {

class Node;

// Something that changes a node over time. step() advances it and, once it is done, gives back
// the part of dt it did not use, so a sequence hands it to the next action in the same frame.
class Action : public Object {
public:
    virtual void start(Node* target);
    virtual double step(double dt) = 0;
    virtual bool isDone() const = 0;
    virtual void stop();
    virtual double duration() const = 0;

    Node* target() const { return target_; }

protected:
    Node* target_ = nullptr;
};

// An action over a fixed time: update(t) is called with t from 0 to exactly 1.
class IntervalAction : public Action {
public:
    explicit IntervalAction(double duration) : duration_(duration > 0 ? duration : 0) {}
    void start(Node* target) override;
    double step(double dt) override;
    bool isDone() const override { return done_; }
    double duration() const override { return duration_; }

protected:
    virtual void update(float t) = 0;

private:
    double duration_;
    double elapsed_ = 0;
    bool done_ = false;
};

}  // namespace engine
