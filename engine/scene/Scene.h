#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what the Director runs: fills the window, anchored at its lower-left corner.
class Scene : public Node {
public:
    static Ref<Scene> create();
    Scene();
};

}  // namespace engine
