/*
 * Reads the scheme of a text the way a link opener would. The text is first stripped of characters
 * an opener drops, then scanned up to the first colon; the two yes-or-no checks both rest on that
 * result.
 */
#include "engine/base/LinkScheme.h"

#include <cctype>

namespace engine {

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

bool isSchemeChar(unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
}

bool isSlash(char c) {
    return c == '/' || c == '\\';
}

// The text an opener parses: no controls and no byte order marks anywhere, no spaces around.
std::string cleaned(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, kByteOrderMark) == 0) {
            // Two here and one from the loop pass the three bytes of the mark.
            i += 2;
            continue;
        }
        if (!isControl(static_cast<unsigned char>(text[i])))
            out += text[i];
    }
    std::size_t first = out.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::optional<std::string> LinkScheme::of(const std::string& text) {
    std::string link = cleaned(text);
    // Backslashes count as slashes, and the empty string returned differs from nullopt, which
    // means no link.
    if (link.size() >= 2 && isSlash(link[0]) && isSlash(link[1]))
        return std::string();
    if (link.empty() || !std::isalpha(static_cast<unsigned char>(link[0])))
        return std::nullopt;
    std::string scheme;
    for (char c : link) {
        if (c == ':')
            return scheme;
        // Inner spaces survive the cleaning, so "see this: x" ends here, while a tab within "ht
        // tps:" would already be gone.
        if (!isSchemeChar(static_cast<unsigned char>(c)))
            return std::nullopt;
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return std::nullopt;
}

bool LinkScheme::isWeb(const std::string& text) {
    std::optional<std::string> scheme = of(text);
    return scheme && (*scheme == "http" || *scheme == "https");
}

bool LinkScheme::isUnsafe(const std::string& text) {
    // "//host" counts too, as its empty scheme is neither http nor https.
    return of(text) && !isWeb(text);
}

}  // namespace engine
