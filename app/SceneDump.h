#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

// The scene tree as JSON, one object per node, geometry in design units (320 across, y up).
class SceneDump {
public:
    static nlohmann::ordered_json dump(const engine::Node& root);
};
