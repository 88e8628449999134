#pragma once

#include "engine/action/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Scales the target to a factor on x and y.
class ScaleTo : public IntervalAction {
public:
    static Ref<ScaleTo> create(double duration, float scale) {
        return create(duration, scale, scale);
    }
    static Ref<ScaleTo> create(double duration, float scaleX, float scaleY);
    ScaleTo(double duration, float sx, float sy) : IntervalAction(duration), toX_(sx), toY_(sy) {}
    void start(Node* target) override;

protected:
    void update(float t) override;

private:
    float fromX_ = 1, fromY_ = 1;
    float toX_, toY_;
};

}  // namespace engine
