#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// Moves the target to a position in its parent's space.
class MoveTo : public IntervalAction {
public:
    static Ref<MoveTo> create(double duration, Vec2 to);
    MoveTo(double duration, Vec2 to) : IntervalAction(duration), to_(to) {}
    void start(Node* target) override;

protected:
    void update(float t) override;

private:
    Vec2 from_;
    Vec2 to_;
};

}  // namespace engine
