#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/platform/JavaHost.h"

struct JavaVM_;
struct JNIEnv_;
class _jclass;

namespace engine {

// The host answered by a Java virtual machine through JNI: the Android activity, or the
// desktop test host. It does not start the machine; it is handed one that runs. Strings cross
// as UTF-16, so any text (Japanese, emoji) arrives unchanged. A Java exception in a call is
// cleared, logged, and the call reported as failed.
class JvmHost : public JavaHost {
public:
    explicit JvmHost(JavaVM_* vm) : vm_(vm) {}
    ~JvmHost() override;

    // Binds the class's native onSingletonCallBack(long, String, String, int) to
    // JavaBridge::shared().deliver.
    bool registerCallbackNative(const std::string& className);

    std::optional<Value> callStatic(const std::string& className, const std::string& method,
                                    const std::string& signature, const Array& args) override;
    std::optional<Value> callInstance(const std::string& className, const std::string& method,
                                      const std::string& signature, const Array& args) override;

private:
    JNIEnv_* env();
    _jclass* findClass(JNIEnv_* env, const std::string& className);
    std::optional<Value> call(bool instance, const std::string& className,
                              const std::string& method, const std::string& signature,
                              const Array& args);

    JavaVM_* vm_;
    // Global references, kept so a class found once is found from any thread.
    std::map<std::string, _jclass*> classes_;
};

}  // namespace engine
