#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Value.h"
#include "engine/platform/HostCallback.h"
#include "engine/platform/JavaHost.h"

namespace engine {

// Calls into the Java activity by class name, method name and JNI signature, through whichever
// host is installed. Every call is logged as "host: <method> <arguments>". A call that finds no
// method (or no host) returns nothing and the caller logs and skips it.
//
// The host calls back with a number naming the receiver. That number is a handle issued by
// registerCallback, never an address: a number the bridge did not issue reaches nobody.
class JavaBridge {
public:
    static JavaBridge& shared();

    void setHost(std::shared_ptr<JavaHost> host) { host_ = std::move(host); }
    JavaHost* host() const { return host_.get(); }

    std::optional<Value> callStatic(const std::string& className, const std::string& method,
                                    const std::string& signature, const Array& args = {});
    std::optional<Value> callInstance(const std::string& className, const std::string& method,
                                      const std::string& signature, const Array& args = {});

    // Main thread. The receiver is not owned; unregister it before it goes away.
    int registerCallback(HostCallback* receiver);
    void unregisterCallback(int handle);

    // From any thread: hands the event to the receiver on the main thread, in the next frame.
    void deliver(std::int64_t handle, std::string event, std::string data, int value);

private:
    std::optional<Value> call(bool instance, const std::string& className,
                              const std::string& method, const std::string& signature,
                              const Array& args);
    void dispatch(std::int64_t handle, const std::string& event, const std::string& data,
                  int value);

    std::shared_ptr<JavaHost> host_;
    std::map<std::int64_t, HostCallback*> receivers_;
    int nextHandle_ = 1;
};

}  // namespace engine
