#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Node;
}

#include <string>

// The scene tree as JSON, one object per node, geometry in design units (320 across, y up).
class SceneDump {
public:
    static nlohmann::ordered_json dump(const engine::Node& root);
    // What a player can see of the tree, and nothing else: hidden nodes are left out with all
    // they hold, and so are the letters of bitmap labels; a node carries its type, tag, name,
    // shown, opacity, rect, texture, text, enabled and children (no visible, colour or z).
    static nlohmann::ordered_json dumpShown(const engine::Node& root);
    // The first shown node of that name under root (root included, depth first), or null.
    static const engine::Node* findShown(const engine::Node& root, const std::string& name);
};
