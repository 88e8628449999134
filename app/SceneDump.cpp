/*
 * Turns a scene tree into JSON for the two dumps and finds nodes by name. Both dumps get a node's
 * own facts from describe() and then recurse into its children, the full one into all of them and
 * the shown one into the visible ones. The public functions test isShown() on the root where it
 * matters; below that isVisible() is enough, because the recursion only goes down through nodes
 * already known to be shown.
 */
#include "app/SceneDump.h"

#include <cmath>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ClipArea.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "src/core/DesignSpace.h"
#include "src/ui/ExplainsNode.h"

namespace {
// Rounds to hundredths so dumps stay readable and stable.
double tidy(double v) {
    // For example, 12.3456 becomes 1234.56, rounds to 1235 and comes back as 12.35.
    return std::round(v * 100.0) / 100.0;
}

// The four numbers are left edge, bottom edge, width and height, in design units.
nlohmann::ordered_json box(const engine::Rect& points) {
    engine::Rect r = DesignSpace::worldToDesign(points);
    return {tidy(r.minX()), tidy(r.minY()), tidy(r.size.width), tidy(r.size.height)};
}

// What the layout check needs beyond the picture: who is offered a touch first, where a scroll
// view cuts its children off, and which view a tutorial step is about.
void dumpTouchFacts(const engine::Node& node, nlohmann::ordered_json& j) {
    // A node that the dispatcher has no standing for gets no "touch" key at all, rather than an
    // empty one.
    if (auto standing = engine::TouchDispatcher::shared().standingOf(&node)) {
        j["touch"] = {{"rank", standing->rank},
                      {"priority", standing->priority},
                      {"swallows", standing->swallows}};
    }
    if (auto* clip = dynamic_cast<const engine::ClipArea*>(&node))
        j["clip"] = box(clip->clipRect());
    if (auto* explains = dynamic_cast<const ExplainsNode*>(&node)) {
        std::string about = explains->explainedNodeName();
        if (!about.empty())
            j["about"] = about;
    }
}

// What the whole dump says of a node, or (shownOnly) the part of it that a shown tree keeps.
nlohmann::ordered_json describe(const engine::Node& node, bool shownOnly) {
    // ordered_json keeps keys in the order they are first set, so moving these assignments changes
    // the dump's text. Facts that do not apply are left out instead of being written as null.
    nlohmann::ordered_json j;
    j["type"] = node.typeName();
    j["tag"] = node.tag();
    if (!node.name().empty())
        j["name"] = node.name();
    if (!shownOnly)
        j["visible"] = node.isVisible();
    // For a shown dump the caller has already established this, so the node is not asked again.
    j["shown"] = shownOnly || node.isShown();
    j["opacity"] = node.opacity();
    if (!shownOnly) {
        engine::Color3B c = node.color();
        j["color"] = {c.r, c.g, c.b};
        j["z"] = node.zOrder();
    }
    j["rect"] = box(node.worldBoundingBox());
    // A sprite may have no texture, and then the key is left out.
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
    if (!shownOnly)
        dumpTouchFacts(node, j);
    return j;
}

nlohmann::ordered_json dumpNode(const engine::Node& node) {
    nlohmann::ordered_json j = describe(node, false);
    // Made an array explicitly so that a leaf prints [] and not null.
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const auto& child : node.children())
        children.push_back(dumpNode(*child));
    j["children"] = std::move(children);
    return j;
}

// The node is shown: its parent is, and it is visible.
nlohmann::ordered_json dumpShownNode(const engine::Node& node) {
    nlohmann::ordered_json j = describe(node, true);
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    // A bitmap label's children are its letters, and describe() has already put the whole string
    // under "text".
    if (!dynamic_cast<const engine::LabelBMFont*>(&node)) {
        for (const auto& child : node.children()) {
            if (child->isVisible())
                children.push_back(dumpShownNode(*child));
        }
    }
    j["children"] = std::move(children);
    return j;
}

// A node is compared before its children, and children in their order, so with duplicate names the
// first one met wins. The starting node's own visibility is not tested here; findShown() does that
// beforehand.
const engine::Node* findVisible(const engine::Node& node, const std::string& name) {
    if (node.name() == name)
        return &node;
    for (const auto& child : node.children()) {
        // Skips the whole branch, since a node marked visible under a hidden parent is not shown.
        if (!child->isVisible())
            continue;
        if (const engine::Node* found = findVisible(*child, name))
            return found;
    }
    return nullptr;
}
}  // namespace

nlohmann::ordered_json SceneDump::dump(const engine::Node& root) {
    return dumpNode(root);
}

nlohmann::ordered_json SceneDump::dumpShown(const engine::Node& root) {
    // A hidden root gives a JSON null in place of an object.
    return root.isShown() ? dumpShownNode(root) : nlohmann::ordered_json(nullptr);
}

// The result points into the tree itself, so it must not be used after the node is gone.
const engine::Node* SceneDump::findShown(const engine::Node& root, const std::string& name) {
    return root.isShown() ? findVisible(root, name) : nullptr;
}
