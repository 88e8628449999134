/*
 * Splits the published text at underscores, checks the tag and the field count, then puts the
 * three texts through the link test; one refused link drops the whole alert.
 */
#include "src/bridge/NewAppAlertText.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "src/core/VeskUtil.h"

namespace {

bool isSchemeChar(char c) {
    // The cast keeps bytes above 127 from reaching isalnum as negative numbers, for which it is
    // undefined.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
}

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool NewAppAlertText::isUnsafeLink(const std::string& text) {
    std::size_t colon = text.find(':');
    // A scheme starts with a letter, so "12:30" is plain text.
    if (colon == std::string::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    if (!std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(colon), isSchemeChar))
        return false;
    // "Note: new game" passes the scheme checks, but its spaces show it to be prose.
    if (std::any_of(text.begin(), text.end(),
                    [](unsigned char c) { return std::isspace(c) || c < 0x20; }))
        return false;
    // Compared in lower case, so "HTTPS:" passes like "https:".
    std::string scheme = lowered(text.substr(0, colon));
    return scheme != "http" && scheme != "https";
}

std::optional<NewAppAlertText> NewAppAlertText::parse(const std::string& body) {
    if (body.empty())
        return std::nullopt;
    engine::Array fields = VeskUtil::splitString(body, "_");
    // Fields past the fifth are ignored.
    if (fields.size() < 5 || fields[0].asString() != "NAA")
        return std::nullopt;
    NewAppAlertText alert;
    alert.alertId = VeskUtil::parseInt(fields[1].asString());
    alert.firstText = fields[2].asString();
    alert.secondText = fields[3].asString();
    alert.message = VeskUtil::changeSeparatorToChLine(fields[4].asString(), "+");
    for (const std::string* text : {&alert.firstText, &alert.secondText, &alert.message}) {
        if (isUnsafeLink(*text)) {
            engine::Log::write("new-app alert: dropped, it links to neither http nor https: " +
                               *text);
            return std::nullopt;
        }
    }
    return alert;
}
