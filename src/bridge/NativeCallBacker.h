#pragma once

#include "engine/platform/HostCallback.h"
#include "src/bridge/VeskNativeCallBack.h"

// Connects a VeskNativeCallBack to the Java host: the host is given a handle to this object, and
// what it sends back under that handle reaches the receiver on the main thread. The connection
// ends with this object.
class NativeCallBacker : public engine::HostCallback {
public:
    NativeCallBacker() = default;
    NativeCallBacker(const NativeCallBacker&) = delete;
    NativeCallBacker& operator=(const NativeCallBacker&) = delete;
    ~NativeCallBacker() override;

    // Tells the host where to send its call-backs; a second call replaces the receiver.
    void setCallBackObj(VeskNativeCallBack* receiver);

    void onHostEvent(const std::string& event, const std::string& data, int value) override;

private:
    VeskNativeCallBack* receiver_ = nullptr;
    int handle_ = 0;
};
