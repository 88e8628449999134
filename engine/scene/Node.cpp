/*
 * Runs the scene tree: links and unlinks children, tells them when they enter or leave the running
 * scene, and walks them to draw. The child list is sorted only when read through children(), after
 * an addition or a new z has marked it dirty. Timers and actions live in shared managers under the
 * node's pointer; entering resumes them, leaving pauses them and cleanup removes them.
 */
#include "engine/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/base/SceneChanges.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"

namespace engine {

namespace {
unsigned long nextArrival() {
    static unsigned long counter = 0;
    return ++counter;
}
constexpr float kPi = 3.14159265358979323846f;
}  // namespace

Ref<Node> Node::create() {
    return make<Node>();
}

Node::Node() : arrival_(nextArrival()) {}

Node::~Node() {
    Scheduler::shared().unscheduleAll(this);
    ActionManager::shared().forget(this);
    TouchDispatcher::shared().remove(this);
    // A child held elsewhere by a Ref outlives this node, so its parent pointer must not be left
    // dangling.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

void Node::setPosition(Vec2 p) {
    SceneChanges::set(position_, p);
}
void Node::setAnchorPoint(Vec2 anchor) {
    SceneChanges::set(anchor_, anchor);
}
void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    SceneChanges::set(ignoreAnchor_, ignore);
}
void Node::setContentSize(Size size) {
    SceneChanges::set(contentSize_, size);
}
void Node::setScale(float s) {
    SceneChanges::set(scaleX_, s);
    SceneChanges::set(scaleY_, s);
}
void Node::setScaleX(float s) {
    SceneChanges::set(scaleX_, s);
}
void Node::setScaleY(float s) {
    SceneChanges::set(scaleY_, s);
}
void Node::setRotation(float degrees) {
    SceneChanges::set(rotation_, degrees);
}
void Node::setVisible(bool visible) {
    SceneChanges::set(visible_, visible);
}

bool Node::isShown() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_)
            return false;
    }
    return true;
}

std::string Node::typeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> plain(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : mangled;
    std::size_t colon = name.rfind("::");
    // In "engine::Label" the last "::" is at 6, so the name starts at 8.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Node::addChild(Ref<Node> child) {
    int z = child ? child->z_ : 0;
    addChild(std::move(child), z);
}

void Node::addChild(Ref<Node> child, int z) {
    if (!child)
        return;
    addChild(child, z, child->tag_);
}

void Node::addChild(Ref<Node> child, int z, int tag) {
    if (!child || child.get() == this)
        return;
    // A move between parents keeps actions and timers: without cleanup they are only paused, if
    // the child was running, and onEnter() resumes them under a running parent.
    if (child->parent_)
        child->parent_->detachChild(child.get(), false);
    child->parent_ = this;
    child->tag_ = tag;
    child->z_ = z;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    childrenDirty_ = true;
    SceneChanges::note();
    if (running_)
        child->onEnter();
}

void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const Ref<Node>& c) { return c.get() == child; });
    if (it == children_.end())
        return;
    Ref<Node> keep = *it;  // alive until this call returns, even if it was the last owner
    if (keep->running_)
        keep->onExit();
    if (cleanup)
        keep->cleanup();
    keep->parent_ = nullptr;
    // Searched anew because onExit() and cleanup() are virtual and may have changed the list,
    // leaving the first iterator stale. Erasing keeps the order, so no sort is due.
    children_.erase(std::find(children_.begin(), children_.end(), keep));
    SceneChanges::note();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child)
        detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    removeChild(childByTag(tag), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_)
        parent_->detachChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<Ref<Node>> old;
    // The list is emptied first: call-backs below see no old children here, and may add new ones
    // without disturbing the loop.
    old.swap(children_);
    if (!old.empty())
        SceneChanges::note();
    for (auto& child : old) {
        if (child->running_)
            child->onExit();
        if (cleanup)
            child->cleanup();
        child->parent_ = nullptr;
    }
}

Node* Node::childByTag(int tag) const {
    for (const auto& child : children_) {
        // Only direct children are searched, and of equal tags the first in the list wins; nodes
        // never given a tag carry -1.
        if (child->tag_ == tag)
            return child.get();
    }
    return nullptr;
}

const std::vector<Ref<Node>>& Node::children() const {
    sortChildren();
    return children_;
}

void Node::sortChildren() const {
    if (!childrenDirty_)
        return;
    // As z/arrival, 0/5, -1/7, 0/6 becomes -1/7, 0/5, 0/6.
    std::stable_sort(children_.begin(), children_.end(),
                     [](const Ref<Node>& l, const Ref<Node>& r) {
                         if (l->z_ != r->z_)
                             return l->z_ < r->z_;
                         return l->arrival_ < r->arrival_;
                     });
    childrenDirty_ = false;
}

void Node::setZOrder(int z) {
    z_ = z;
    // Taken even when z is unchanged: of siblings A and B at z 0, A.setZOrder(0) puts A after B.
    arrival_ = nextArrival();
    if (parent_)
        parent_->childrenDirty_ = true;
    SceneChanges::note();
}

void Node::setOpacity(int opacity) {
    SceneChanges::set(opacity_, std::clamp(opacity, 0, 255));
}
void Node::setColor(Color3B color) {
    SceneChanges::set(color_, color);
}

AffineTransform Node::nodeToParentTransform() const {
    Vec2 anchorPoints{anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    float x = position_.x, y = position_.y;
    // Unscaled and unturned, with size 100 x 50, anchor (0.5, 0.5) and position (200, 100), local
    // (0, 0) lands on (150, 75). With the flag set the anchor moves to (250, 125), so the corner
    // lands on (200, 100).
    if (ignoreAnchor_) {
        x += anchorPoints.x;
        y += anchorPoints.y;
    }
    // Negative because y points up: at 90 degrees c is 0 and s is -1, so the node's x axis points
    // down, a clockwise turn.
    float radians = -rotation_ * kPi / 180.0f;
    float c = std::cos(radians), s = std::sin(radians);
    AffineTransform t{c * scaleX_, s * scaleX_, -s * scaleY_, c * scaleY_, x, y};
    // The rightmost factor acts first: the anchor is brought to the origin, the node is scaled and
    // turned there, then placed.
    return t * AffineTransform::translation(-anchorPoints.x, -anchorPoints.y);
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->nodeToParentTransform() * t;
    return t;
}

AffineTransform Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return worldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect({{0, 0}, contentSize_});
}

Rect Node::worldBoundingBox() const {
    return nodeToWorldTransform().applyToRect({{0, 0}, contentSize_});
}

void Node::onEnter() {
    // Set first, so a child added to this node by a call-back during entry is entered by
    // addChild() itself. Overrides must call this method, as running_ becomes true nowhere else.
    running_ = true;
    Scheduler::shared().resume(this);
    ActionManager::shared().resume(this);
    // A copy, since a child's onEnter() may change the list; the test below skips those removed or
    // already entered meanwhile.
    std::vector<Ref<Node>> now = children();
    for (auto& child : now) {
        if (child->parent_ == this && !child->running_)
            child->onEnter();
    }
}

void Node::onExit() {
    running_ = false;
    // Paused, not removed: a node taken out without cleanup goes on where it stopped when it
    // enters again.
    Scheduler::shared().pause(this);
    ActionManager::shared().pause(this);
    std::vector<Ref<Node>> now = children();
    for (auto& child : now) {
        if (child->running_)
            child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    std::vector<Ref<Node>> now = children_;
    for (auto& child : now)
        child->cleanup();
}

Action* Node::runAction(Ref<Action> action) {
    if (!action)
        return nullptr;
    Action* raw = action.get();
    // Outside the running scene the action is added paused, and onEnter() starts it.
    ActionManager::shared().add(this, std::move(action), !running_);
    return raw;
}

void Node::stopAllActions() {
    ActionManager::shared().removeAll(this);
}
void Node::stopAction(Action* action) {
    ActionManager::shared().remove(this, action);
}
std::size_t Node::numberOfRunningActions() const {
    return ActionManager::shared().count(this);
}

void Node::scheduleUpdate() {
    // The key is an ordinary one, so unschedule("update") ends it. The lambda holds a bare this,
    // which the destructor's unscheduleAll() accounts for.
    schedule("update", [this](float dt) { update(dt); });
}

void Node::update(float) {}

void Node::schedule(const std::string& key, std::function<void(float)> fn, float interval) {
    Scheduler::shared().schedule(this, key, std::move(fn), interval, !running_);
}

void Node::scheduleOnce(const std::string& key, std::function<void()> fn, float delay) {
    Scheduler::shared().scheduleOnce(this, key, std::move(fn), delay, !running_);
}

void Node::unschedule(const std::string& key) {
    Scheduler::shared().unschedule(this, key);
}
void Node::unscheduleAll() {
    Scheduler::shared().unscheduleAll(this);
}

void Node::pauseSchedulerAndActions() {
    // Acts on this node alone, not its children, and leaves running_ as it is; a later onEnter()
    // resumes it too.
    Scheduler::shared().pause(this);
    ActionManager::shared().pause(this);
}

void Node::resumeSchedulerAndActions() {
    Scheduler::shared().resume(this);
    ActionManager::shared().resume(this);
}

bool Node::onTouchBegan(Touch&) {
    return false;
}
void Node::onTouchMoved(Touch&) {}
void Node::onTouchEnded(Touch&) {}
void Node::onTouchCancelled(Touch&) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!visible_)
        return;
    AffineTransform world = parentToWorld * nodeToParentTransform();
    // This is the live list, not a copy, so drawing code must not add, remove or reorder this
    // node's children.
    const auto& kids = children();
    std::size_t i = 0;
    // Children below z 0 lie behind the node's own drawing: with z -2, -1, 0, 3, two are drawn,
    // then the node, then the other two.
    for (; i < kids.size() && kids[i]->z_ < 0; ++i)
        kids[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < kids.size(); ++i)
        kids[i]->visit(renderer, world);
    drawAfterChildren(renderer, world);
}

void Node::draw(Renderer&, const AffineTransform&) {}

void Node::drawAfterChildren(Renderer&, const AffineTransform&) {}

}  // namespace engine
