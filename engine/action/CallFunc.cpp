#include "engine/action/CallFunc.h"

namespace engine {

void CallFunc::start(Node* target) {
    Action::start(target);
    done_ = false;
}

double CallFunc::step(double dt) {
    if (done_)
        return dt;
    done_ = true;
    if (fn_) {
        std::function<void()> fn = fn_;  // the call may stop and release this action
        fn();
    }
    return dt;
}

}  // namespace engine
