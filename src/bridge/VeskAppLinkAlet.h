#pragma once

#include <string>

// Has the Java host show the alert that points the player to a new app of ours.
class VeskAppLinkAlet {
public:
    void execOpenAppLinkAlet(int alertId, const std::string& firstText,
                             const std::string& secondText, const std::string& message);
};
