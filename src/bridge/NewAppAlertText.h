#pragma once

#include <optional>
#include <string>

// The new-app alert text the maker's web server publishes: "NAA", the alert id, two one-line
// texts and the message (its lines joined by "+"), all joined by "_".
struct NewAppAlertText {
    int alertId = 0;
    std::string firstText;
    std::string secondText;
    std::string message;  // with line breaks

    // Nothing for an empty body, a text that is no alert, or an alert one of whose texts an
    // opener would read as a link other than http or https (a script or an app intent from a
    // server must never reach the host); the last is logged.
    static std::optional<NewAppAlertText> parse(const std::string& body);
};
