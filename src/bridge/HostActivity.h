#pragma once

#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/platform/JavaBridge.h"

// The game's Java activity, which owns the web views, the store, sharing and alerts.
inline constexpr const char* kHostActivityClass = "com/corvanta/Tenkoro/Tenkoro";

// Calls a method of the activity; when the host has no such method, writes failLine to the log.
// True when the call went through.
inline bool callHostActivity(bool instance, const std::string& method, const std::string& signature,
                             const engine::Array& args, const std::string& failLine) {
    engine::JavaBridge& bridge = engine::JavaBridge::shared();
    std::optional<engine::Value> result =
        instance ? bridge.callInstance(kHostActivityClass, method, signature, args)
                 : bridge.callStatic(kHostActivityClass, method, signature, args);
    if (!result)
        engine::Log::write(failLine);
    return result.has_value();
}
