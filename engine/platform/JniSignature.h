#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// A JNI method signature such as "(Ljava/lang/String;IIIII)I", taken apart. Each type is kept as
// written: "I", "J", "Z", "F", "D", "V", "Ljava/lang/String;", "[I" and so on.
class JniSignature {
public:
    // Nothing when the text is not a well-formed signature.
    static std::optional<JniSignature> parse(const std::string& text);

    const std::vector<std::string>& arguments() const { return arguments_; }
    const std::string& result() const { return result_; }

    // True when the values fit the arguments: numbers for I, J, F and D, a bool or number for Z,
    // a string for Ljava/lang/String;. Other argument types are not passed across.
    bool accepts(const Array& args) const;

private:
    std::vector<std::string> arguments_;
    std::string result_;
};

}  // namespace engine
