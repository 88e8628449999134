/*
 * Passes the alert to the host activity; the id comes first here but last in the Java signature,
 * and the log line is written only when the call reports success.
 */
#include "src/bridge/VeskAppLinkAlet.h"

#include "src/bridge/HostActivity.h"

void VeskAppLinkAlet::execOpenAppLinkAlet(int alertId, const std::string& firstText,
                                          const std::string& secondText,
                                          const std::string& message) {
    bool called = callHostActivity(
        true, "execOpenAppLinkAlet", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
        {firstText, secondText, message, alertId}, "execOpenNewAppAlert_fail");
    if (called)
        engine::Log::write("execOpenAppLinkAlet");
}
