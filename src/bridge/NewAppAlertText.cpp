/*
 * Turns the published text, such as "NAA_12_New_Look_one+two", into alert 12 with the texts "New"
 * and "Look" and a message of two lines, or into nothing when a part is missing or a link is
 * refused.
 */
#include "src/bridge/NewAppAlertText.h"

#include "engine/base/LinkScheme.h"
#include "engine/base/Log.h"
#include "src/core/VeskUtil.h"

std::optional<NewAppAlertText> NewAppAlertText::parse(const std::string& body) {
    if (body.empty())
        return std::nullopt;
    engine::Array fields = VeskUtil::splitString(body, "_");
    // Fields past the fifth are ignored, so a message ends at its first "_".
    if (fields.size() < 5 || fields[0].asString() != "NAA")
        return std::nullopt;
    NewAppAlertText alert;
    alert.alertId = VeskUtil::parseInt(fields[1].asString());
    alert.firstText = fields[2].asString();
    alert.secondText = fields[3].asString();
    alert.message = VeskUtil::changeSeparatorToChLine(fields[4].asString(), "+");
    for (const std::string* text : {&alert.firstText, &alert.secondText, &alert.message}) {
        if (engine::LinkScheme::isUnsafe(*text)) {
            engine::Log::write("new-app alert: dropped, it links to neither http nor https: " +
                               *text);
            return std::nullopt;
        }
    }
    return alert;
}
