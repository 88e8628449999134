#pragma once

#include <optional>
#include <string>

namespace engine {

// What a browser or a link opener makes of a text given as an address: the controls and byte
// order marks it drops are dropped, the spaces at either end trimmed, and the scheme read up to
// the first colon, lower-cased. A text that starts with two slashes is a link too, one that
// takes its scheme from wherever it is opened.
class LinkScheme {
public:
    // The scheme ("https", "javascript"), "" for a link without a scheme of its own ("//host"),
    // or nothing for a text that no opener reads as a link ("お知らせ:新作", "10:00").
    static std::optional<std::string> of(const std::string& text);
    // True for a link whose scheme is http or https.
    static bool isWeb(const std::string& text);
    // True for a link whose scheme is anything else; plain text is no link.
    static bool isUnsafe(const std::string& text);
};

}  // namespace engine
