#pragma once

#include <string>

// The receiver of the Java host's call-backs: an event "<kind>_<name>", a text and a number.
class VeskNativeCallBack {
public:
    virtual ~VeskNativeCallBack() = default;
    virtual void eventFromNative(const std::string& event, const std::string& data, int value) = 0;
};
