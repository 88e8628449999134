#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"

namespace engine {

// A full-window node that can take single touches. Its position places its lower-left corner.
// Turning touches on registers it with the dispatcher (priority 0, swallowing, unless changed).
class Layer : public Node {
public:
    static Ref<Layer> create();
    Layer();
    ~Layer() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchPriority(int priority);
    int touchPriority() const { return touchPriority_; }
    void setSwallowsTouches(bool swallows);

private:
    void reRegister();
    bool touchEnabled_ = false;
    int touchPriority_ = 0;
    bool swallows_ = true;
};

}  // namespace engine
