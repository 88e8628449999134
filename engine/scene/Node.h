#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Renderer;
class Touch;

// A node of the scene graph. Positions are in the parent's space, in points, y up.
// A parent owns its children. A node may be removed (even destroyed by its parent) inside its own
// call-back, action or touch handler: the engine holds a reference while it calls out.
class Node : public Object {
public:
    static Ref<Node> create();
    Node();
    ~Node() override;

    // Placement
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    Vec2 position() const { return position_; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 anchorPoint() const { return anchor_; }
    // When set, the position places the node's lower-left corner whatever its anchor point;
    // rotation and scale still turn around the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setContentSize(Size size);
    Size contentSize() const { return contentSize_; }
    void setScale(float s);
    void setScaleX(float s);
    void setScaleY(float s);
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Degrees; positive turns clockwise on screen.
    void setRotation(float degrees);
    float rotation() const { return rotation_; }
    void setVisible(bool visible);
    bool isVisible() const { return visible_; }
    // Visible with every ancestor.
    bool isShown() const;

    // Identity
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& name() const { return name_; }
    // The class name as the game names it, for dumps and logs.
    std::string typeName() const;

    // Children, in drawing order: by z, equal z in arrival order.
    void addChild(Ref<Node> child);
    void addChild(Ref<Node> child, int z);
    void addChild(Ref<Node> child, int z, int tag);
    // Removing with cleanup stops the child's actions and timers (and its children's).
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* childByTag(int tag) const;
    const std::vector<Ref<Node>>& children() const;
    std::size_t childCount() const { return children_.size(); }
    Node* parent() const { return parent_; }
    // Setting z (again) makes the node the latest arrival of its z among its siblings.
    void setZOrder(int z);
    int zOrder() const { return z_; }

    // Colour and opacity. Only nodes that draw with them (sprites, labels, menus, colour layers)
    // take part in the protocol; for other nodes the values are kept and have no effect.
    virtual bool hasColorProtocol() const { return false; }
    virtual void setOpacity(int opacity);
    int opacity() const { return opacity_; }
    virtual void setColor(Color3B color);
    Color3B color() const { return color_; }

    // Transforms
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The node's box in its parent's space.
    Rect boundingBox() const;
    // The node's box in world space.
    Rect worldBoundingBox() const;

    // The running scene
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops every action and timer of this node and its children.
    virtual void cleanup();

    // Actions
    Action* runAction(Ref<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    std::size_t numberOfRunningActions() const;

    // Scheduling: per-frame update() and named timers, run in registration order.
    void scheduleUpdate();
    virtual void update(float dt);
    // Calls fn every interval seconds (0: every frame), under a key that unschedule takes.
    void schedule(const std::string& key, std::function<void(float)> fn, float interval = 0);
    void scheduleOnce(const std::string& key, std::function<void()> fn, float delay);
    void unschedule(const std::string& key);
    void unscheduleAll();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // Targeted touches, asked by the dispatcher once the node is registered with it.
    virtual bool onTouchBegan(Touch& touch);
    virtual void onTouchMoved(Touch& touch);
    virtual void onTouchEnded(Touch& touch);
    virtual void onTouchCancelled(Touch& touch);

    // Drawing
    void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);
    // Called once the children are drawn (a clipping node ends its clip here).
    virtual void drawAfterChildren(Renderer& renderer, const AffineTransform& nodeToWorld);

private:
    void sortChildren() const;
    void detachChild(Node* child, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    bool ignoreAnchor_ = false;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;
    int tag_ = -1;
    std::string name_;
    int z_ = 0;
    unsigned long arrival_ = 0;
    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    mutable bool childrenDirty_ = false;
    bool running_ = false;
    int opacity_ = 255;
    Color3B color_;
};

}  // namespace engine
