#pragma once

#include "engine/scene/ClipArea.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollViewDelegate.h"

namespace engine {

// A window (the view size, its own box; its position places its lower-left corner) onto a larger
// container node that a finger drags. The content offset is the container's position inside the
// view; it stays between the end that shows the container's top and the one that shows its
// bottom (a container smaller than the view sits at the view's top). Drawing is clipped to the
// view's box. While in the running scene it takes touches that begin in its box (priority 0, not
// swallowing unless changed); a touch that lifts without moving more than a few points is a tap.
// Buttons inside take no touch outside the view's box.
class ScrollView : public Node, public ClipArea {
public:
    enum class Direction { Horizontal, Vertical, Both };

    // How far a finger may wander before a touch becomes a drag, in points.
    static constexpr float kTapSlop = 10;
    // The time an animated offset change takes, in seconds.
    static constexpr float kScrollDuration = 0.15f;

    static Ref<ScrollView> create(Size viewSize);
    ScrollView();

    void setViewSize(Size size);
    Size viewSize() const { return contentSize(); }
    Node* container() const { return container_.get(); }
    void setDirection(Direction direction) { direction_ = direction; }
    Direction direction() const { return direction_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

    Vec2 contentOffset() const;
    // Moves the content (clamped to the ends), at once or over kScrollDuration.
    void setContentOffset(Vec2 offset, bool animated);
    bool isAnimating() const;
    // The offset that shows the top-left end of the content, and the one that shows its
    // bottom-right end.
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    float zoomScale() const;
    bool isDragging() const { return dragging_; }

    void setTouchPriority(int priority);
    void setSwallowsTouches(bool swallows);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    void drawAfterChildren(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // The view's box in world space.
    Rect clipRect() const override { return worldBoundingBox(); }

protected:
    // The content moved: the table lays out its cells here.
    virtual void scrolled();
    // A touch lifted at a world point without dragging.
    virtual void tapped(Vec2 world);

private:
    Vec2 clamped(Vec2 offset) const;
    void moveContent(Vec2 offset);
    void stepAnimation(float dt);
    void stopAnimation();

    Ref<Node> container_;
    Direction direction_ = Direction::Both;
    ScrollViewDelegate* delegate_ = nullptr;
    int priority_ = 0;
    bool swallows_ = false;
    bool tracking_ = false;
    bool dragging_ = false;
    Vec2 lastPoint_;
    Vec2 animationFrom_;
    Vec2 animationTo_;
    float animationElapsed_ = 0;
};

}  // namespace engine
