#pragma once

#include <optional>
#include <string>

#include "engine/base/Value.h"

namespace engine {

// Whatever answers the calls into the Java activity: a real JVM or a native stand-in.
// Arguments come in the order of the JNI signature: int, long and boolean as Value ints or
// bools, float and double as numbers, String as Value strings. The result is the method's
// return value (null for void), or nothing when the method could not be found or called.
class JavaHost {
public:
    virtual ~JavaHost() = default;
    virtual std::optional<Value> callStatic(const std::string& className, const std::string& method,
                                            const std::string& signature, const Array& args) = 0;
    // On the object the class's static getJavaActivity() returns, fetched for every call.
    virtual std::optional<Value> callInstance(const std::string& className,
                                              const std::string& method,
                                              const std::string& signature, const Array& args) = 0;
};

}  // namespace engine
