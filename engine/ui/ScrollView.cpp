/*
 * Scrolls a container node inside a clipped box. Drags, animation steps and direct offset changes
 * all end in moveContent, which clamps the offset, moves the container, then calls scrolled() and
 * the delegate. A touch is tracked from began to ended or cancelled, and becomes either a drag or
 * a tap. Touch registration lasts from onEnter to onExit.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
const char* const kAnimationKey = "scrollAnimation";
}

Ref<ScrollView> ScrollView::create(Size viewSize) {
    Ref<ScrollView> view = make<ScrollView>();
    view->setViewSize(viewSize);
    return view;
}

ScrollView::ScrollView() : container_(Node::create()) {
    addChild(container_, 0);
}

void ScrollView::setViewSize(Size size) {
    setContentSize(size);
    // Moving to the current offset clamps it again for the new size and lets subclasses lay out.
    moveContent(contentOffset());
}

Vec2 ScrollView::contentOffset() const {
    return container_->position();
}

Vec2 ScrollView::minContainerOffset() const {
    Size view = viewSize();
    Size content = container_->contentSize();
    return {view.width - content.width * container_->scaleX(),
            view.height - content.height * container_->scaleY()};
}

Vec2 ScrollView::maxContainerOffset() const {
    Vec2 min = minContainerOffset();
    // Never below the minimum, as std::clamp requires. View 100 high, content 300: the range is
    // -200 to 0. Content 60: both ends are 40, which pins it to the top.
    return {std::max(0.0f, min.x), std::max(0.0f, min.y)};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    Vec2 min = minContainerOffset(), max = maxContainerOffset();
    return {std::clamp(offset.x, min.x, max.x), std::clamp(offset.y, min.y, max.y)};
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    // A new offset replaces any animation in progress, which would otherwise overwrite it on the
    // next frame.
    stopAnimation();
    Vec2 target = clamped(offset);
    if (!animated) {
        moveContent(target);
        return;
    }
    animationFrom_ = contentOffset();
    animationTo_ = target;
    animationElapsed_ = 0;
    schedule(kAnimationKey, [this](float dt) { stepAnimation(dt); });
}

bool ScrollView::isAnimating() const {
    return Scheduler::shared().isScheduled(this, kAnimationKey);
}

void ScrollView::stepAnimation(float dt) {
    animationElapsed_ += dt;
    float t = std::min(1.0f, animationElapsed_ / kScrollDuration);
    // Stopped before the move, so a delegate that starts another animation from its call-back does
    // not have it cancelled here.
    if (t >= 1)
        stopAnimation();
    // Linear: 0.05 s into 0.15 s, a move from 0 to -90 stands at -30. The last step uses the exact
    // target.
    moveContent(t >= 1 ? animationTo_ : animationFrom_ + (animationTo_ - animationFrom_) * t);
}

void ScrollView::stopAnimation() {
    unschedule(kAnimationKey);
}

void ScrollView::moveContent(Vec2 offset) {
    container_->setPosition(clamped(offset));
    scrolled();
    if (delegate_)
        delegate_->scrollViewDidScroll(*this);
}

float ScrollView::zoomScale() const {
    return container_->scaleX();
}

void ScrollView::setTouchPriority(int priority) {
    priority_ = priority;
    // Outside the dispatcher the value is only stored; onEnter passes it on.
    if (TouchDispatcher::shared().contains(this))
        TouchDispatcher::shared().setPriority(this, priority);
}

void ScrollView::setSwallowsTouches(bool swallows) {
    swallows_ = swallows;
    if (TouchDispatcher::shared().contains(this))
        TouchDispatcher::shared().add(this, priority_, swallows);
}

void ScrollView::onEnter() {
    Node::onEnter();
    TouchDispatcher::shared().add(this, priority_, swallows_);
}

void ScrollView::onExit() {
    TouchDispatcher::shared().remove(this);
    // A touch cut off by leaving the scene must not stay tracked, or onTouchBegan would refuse
    // every later one.
    tracking_ = dragging_ = false;
    Node::onExit();
}

bool ScrollView::onTouchBegan(Touch& touch) {
    // One touch at a time: a second finger is refused while the first is tracked.
    if (tracking_ || !isShown() || !clipRect().contains(touch.location()))
        return false;
    stopAnimation();
    tracking_ = true;
    dragging_ = false;
    lastPoint_ = touch.location();
    return true;
}

void ScrollView::onTouchMoved(Touch& touch) {
    if (!tracking_)
        return;
    Vec2 point = touch.location();
    if (!dragging_) {
        Vec2 moved = point - touch.startLocation();
        // Measured from where the touch began, and exactly 10 points is still a tap. lastPoint_ is
        // left alone here, so the first drag step covers the whole distance so far.
        if (std::hypot(moved.x, moved.y) <= kTapSlop)
            return;
        dragging_ = true;
    }
    // The finger's movement in the container's parent space is the change of offset.
    Vec2 delta = convertToNodeSpace(point) - convertToNodeSpace(lastPoint_);
    lastPoint_ = point;
    if (direction_ == Direction::Vertical)
        delta.x = 0;
    if (direction_ == Direction::Horizontal)
        delta.y = 0;
    moveContent(contentOffset() + delta);
}

void ScrollView::onTouchEnded(Touch& touch) {
    if (!tracking_)
        return;
    bool tap = !dragging_;
    // Cleared before tapped(), so its handler sees a view that is no longer tracking.
    tracking_ = dragging_ = false;
    if (tap)
        tapped(touch.location());
}

void ScrollView::onTouchCancelled(Touch&) {
    tracking_ = dragging_ = false;
}

void ScrollView::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Pushed before the children draw; drawAfterChildren pops it.
    renderer.pushClip(nodeToWorld.applyToRect({{0, 0}, contentSize()}));
}

void ScrollView::drawAfterChildren(Renderer& renderer, const AffineTransform&) {
    renderer.popClip();
}

void ScrollView::scrolled() {}
void ScrollView::tapped(Vec2) {}

}  // namespace engine
