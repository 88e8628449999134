/*
 * Claims touches from construction until closeView, which ends that claim before it reports and
 * detaches.
 */
#include "src/ui/ModalView.h"

#include "engine/input/TouchDispatcher.h"

ModalView::ModalView(int touchPriority) {
    engine::TouchDispatcher::shared().add(this, touchPriority, true);
}

bool ModalView::onTouchBegan(engine::Touch&) {
    return true;
}

void ModalView::closeView(const std::function<void()>& report) {
    // Leaving the parent may drop the last other reference, so this one keeps the object alive
    // through the call.
    engine::Ref<ModalView> keep(this);
    engine::TouchDispatcher::shared().remove(this);
    report();
    removeFromParent();
}

void ModalView::tellSink(const std::string& name, const engine::Value& object) {
    if (sink_)
        sink_->eventFromView(name, object);
}
