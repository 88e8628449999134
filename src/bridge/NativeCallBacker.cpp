/*
 * Registers itself with the engine's Java bridge once, then passes that handle to the host
 * activity at each setCallBackObj. Events that come back go to the latest receiver, or nowhere
 * while it is null.
 */
#include "src/bridge/NativeCallBacker.h"

#include "src/bridge/HostActivity.h"

NativeCallBacker::~NativeCallBacker() {
    if (handle_ != 0)
        engine::JavaBridge::shared().unregisterCallback(handle_);
}

void NativeCallBacker::setCallBackObj(VeskNativeCallBack* receiver) {
    receiver_ = receiver;
    if (handle_ == 0)
        handle_ = engine::JavaBridge::shared().registerCallback(this);
    callHostActivity(true, "setCallBackObj", "(J)V", {handle_}, "setCallBackObj_fail");
}

void NativeCallBacker::onHostEvent(const std::string& event, const std::string& data, int value) {
    if (receiver_)
        receiver_->eventFromNative(event, data, value);
}
