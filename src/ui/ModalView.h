#pragma once

#include <functional>
#include <string>

#include "engine/base/Value.h"
#include "src/ui/AlphaLayer.h"
#include "src/ui/VeskCallBack.h"

// The start and end every modal view shares (dialogs, tutorial windows, the game-flow picture):
// from its construction it is a swallowing touch handler at its priority, so nothing behind it
// takes a touch, and it reports to its sink and leaves the tree when it closes.
class ModalView : public AlphaLayer {
public:
    // Every touch stops here.
    bool onTouchBegan(engine::Touch& touch) override;

protected:
    explicit ModalView(int touchPriority);

    // The view stops taking touches, tells its sink through report, and leaves its parent; it
    // stays alive until this returns, even when called from its own button.
    void closeView(const std::function<void()>& report);
    // The event to the sink, when there is one.
    void tellSink(const std::string& name, const engine::Value& object = {});

    VeskCallBack* sink_ = nullptr;
};
