/*
 * Sends calls out to Java and brings Java's events back in. Going out, call() logs the line,
 * checks the arguments against the signature, and passes the call to the installed host. Coming
 * in, deliver() queues the event on MainQueue and dispatch() later looks up the receiver by
 * handle. The receiver map has no lock, so registering and unregistering must stay on the main
 * thread, where dispatch() also runs.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/base/Log.h"
#include "engine/base/MainQueue.h"
#include "engine/platform/JniSignature.h"

namespace engine {

namespace {

std::string describe(const Value& value) {
    if (value.isString())
        return value.asString();
    if (value.isBool())
        return value.asBool() ? "true" : "false";
    if (value.isInt())
        return std::to_string(value.asInt());
    if (value.isFloat())
        return std::to_string(value.asFloat());
    return "?";
}

std::string callLine(const std::string& method, const Array& args) {
    std::string line = "host: " + method;
    for (const Value& arg : args)
        line += " " + describe(arg);
    return line;
}

}  // namespace

JavaBridge& JavaBridge::shared() {
    static JavaBridge bridge;
    return bridge;
}

std::optional<Value> JavaBridge::callStatic(const std::string& className, const std::string& method,
                                            const std::string& signature, const Array& args) {
    return call(false, className, method, signature, args);
}

std::optional<Value> JavaBridge::callInstance(const std::string& className,
                                              const std::string& method,
                                              const std::string& signature, const Array& args) {
    return call(true, className, method, signature, args);
}

std::optional<Value> JavaBridge::call(bool instance, const std::string& className,
                                      const std::string& method, const std::string& signature,
                                      const Array& args) {
    // Logged ahead of the checks, so a refused call, or one made with no host installed, still
    // shows up in the log.
    Log::write(callLine(method, args));
    std::optional<JniSignature> parsed = JniSignature::parse(signature);
    if (!parsed || !parsed->accepts(args)) {
        Log::write("host: " + method + " called with arguments that do not fit " + signature);
        return std::nullopt;
    }
    if (!host_)
        return std::nullopt;
    return instance ? host_->callInstance(className, method, signature, args)
                    : host_->callStatic(className, method, signature, args);
}

int JavaBridge::registerCallback(HostCallback* receiver) {
    // Handles count up from 1 and are not reused after unregisterCallback, so a late event for a
    // removed receiver finds no entry instead of reaching a newer one.
    int handle = nextHandle_++;
    receivers_[handle] = receiver;
    return handle;
}

void JavaBridge::unregisterCallback(int handle) {
    receivers_.erase(handle);
}

void JavaBridge::deliver(std::int64_t handle, std::string event, std::string data, int value) {
    // The strings are moved into the task because it runs after this returns. The receiver is
    // looked up in dispatch(), not here: that keeps the map off the calling thread, and a receiver
    // unregistered in the meantime is simply not found.
    MainQueue::shared().post([this, handle, event = std::move(event), data = std::move(data),
                              value] { dispatch(handle, event, data, value); });
}

void JavaBridge::dispatch(std::int64_t handle, const std::string& event, const std::string& data,
                          int value) {
    auto found = receivers_.find(handle);
    if (found == receivers_.end()) {
        Log::write("host: call-back " + event + " for unknown receiver " + std::to_string(handle));
        return;
    }
    found->second->onHostEvent(event, data, value);
}

}  // namespace engine
