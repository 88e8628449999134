#pragma once

#include <string>

namespace engine {

// Receives the host's call-backs, always on the main thread.
class HostCallback {
public:
    virtual ~HostCallback() = default;
    virtual void onHostEvent(const std::string& event, const std::string& data, int value) = 0;
};

}  // namespace engine
