#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// Moves the target by an offset from where it stood when the action started.
class MoveBy : public IntervalAction {
public:
    static Ref<MoveBy> create(double duration, Vec2 delta);
    MoveBy(double duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}
    void start(Node* target) override;

protected:
    void update(float t) override;

private:
    Vec2 from_;
    Vec2 delta_;
};

}  // namespace engine
