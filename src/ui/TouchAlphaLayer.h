#pragma once

#include "engine/base/Geometry.h"
#include "engine/input/Touch.h"
#include "src/ui/AlphaLayer.h"

// An AlphaLayer that takes single touches inside its box while it is in the running scene
// (priority 0, claimed touches swallowed) and hands them on in design units. A touch that
// leaves the box ends there, once.
class TouchAlphaLayer : public AlphaLayer {
public:
    static engine::Ref<TouchAlphaLayer> create();

    virtual bool checkInArea(const engine::Touch& touch);
    virtual void onViewTouchBegan(engine::Vec2 point);
    virtual void onViewTouchMoved(engine::Vec2 point);
    virtual void onViewTouchEnded(engine::Vec2 point);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;
    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

    // The latest touch tested, in design units.
    engine::Vec2 lastTouchPoint() const { return lastTouchPoint_; }
    bool isTouching() const { return touching_; }

private:
    // Stores the touch in design units and tells whether it is inside.
    bool track(const engine::Touch& touch);

    engine::Vec2 lastTouchPoint_;
    bool touching_ = false;
};
