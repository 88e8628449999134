#include "app/SceneDump.h"

#include <cmath>

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace {
// Rounds to hundredths so dumps stay readable and stable.
double tidy(double v) {
    return std::round(v * 100.0) / 100.0;
}

nlohmann::ordered_json dumpNode(const engine::Node& node, double designScale) {
    nlohmann::ordered_json j;
    j["type"] = node.typeName();
    j["tag"] = node.tag();
    if (!node.name().empty())
        j["name"] = node.name();
    j["visible"] = node.isVisible();
    j["shown"] = node.isShown();
    j["opacity"] = node.opacity();
    engine::Color3B c = node.color();
    j["color"] = {c.r, c.g, c.b};
    j["z"] = node.zOrder();
    engine::Rect r = node.worldBoundingBox();
    j["rect"] = {tidy(r.minX() / designScale), tidy(r.minY() / designScale),
                 tidy(r.size.width / designScale), tidy(r.size.height / designScale)};
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(&node); sprite && sprite->texture()) {
        j["texture"] = sprite->texture()->path();
    }
    if (auto* label = dynamic_cast<const engine::Label*>(&node))
        j["text"] = label->string();
    if (auto* label = dynamic_cast<const engine::LabelBMFont*>(&node))
        j["text"] = label->string();
    if (auto* menu = dynamic_cast<const engine::Menu*>(&node))
        j["enabled"] = menu->isEnabled();
    if (auto* item = dynamic_cast<const engine::MenuItem*>(&node))
        j["enabled"] = item->isEnabled();
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& child : node.children())
        children.push_back(dumpNode(*child, designScale));
    j["children"] = std::move(children);
    return j;
}
}  // namespace

nlohmann::ordered_json SceneDump::dump(const engine::Node& root) {
    double designScale = engine::Director::shared().winSize().width / 320.0;
    return dumpNode(root, designScale);
}
