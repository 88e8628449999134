#pragma once

#include <string>

#include "engine/base/Value.h"

// The sink a view reports to: the event name, and the event's object (a boxed integer in most
// events, an array in a few, null in others). Sinks are never owned by the views that call them.
class VeskCallBack {
public:
    virtual ~VeskCallBack() = default;
    virtual void eventFromView(const std::string& name, const engine::Value& object) = 0;
};
