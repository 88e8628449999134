/*
 * Reads a font definition made of key = value lines. Each line loses its comment and outer blanks,
 * is split at the first equals sign and goes to apply, which checks the value and stores it in its
 * field. The first bad line ends the reading with path, line number and text in the error. A key
 * given twice keeps the later value.
 */
#include "tools/fonts/FontDefinition.h"

#include <charconv>
#include <fstream>

namespace bmfont {

namespace {

std::string trimmed(const std::string& text) {
    // The carriage return counts as blank, so files with Windows line ends read the same.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return "";
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool parseInt(const std::string& text, int low, int high, int& out) {
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    // The whole text must be used up, so "12px" fails. The number is stored before the range
    // check, so out may hold a refused value when this returns false.
    return result.ec == std::errc() && result.ptr == end && out >= low && out <= high;
}

bool parseColour(const std::string& text, Rgb& out) {
    unsigned value = 0;
    const auto* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value, 16);
    // Exactly six hex digits are required: "ff8000" becomes 255, 128, 0, and the short form "f80"
    // is refused.
    if (text.size() != 6 || result.ec != std::errc() || result.ptr != end) {
        return false;
    }
    out = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
           static_cast<std::uint8_t>(value)};
    return true;
}

bool apply(FontDefinition& def, const std::string& key, const std::string& value) {
    int number = 0;
    if (key == "font") {
        def.fontFile = value;
        return !value.empty();
    }
    if (key == "size") {
        return parseInt(value, 4, 400, def.size);
    }
    if (key == "bold") {
        if (!parseInt(value, 0, 1, number)) {
            return false;
        }
        def.bold = number == 1;
        return true;
    }
    if (key == "outline") {
        return parseInt(value, 0, 32, def.outline);
    }
    if (key == "fill_top") {
        return parseColour(value, def.fillTop);
    }
    if (key == "fill_bottom") {
        return parseColour(value, def.fillBottom);
    }
    if (key == "outline_colour") {
        return parseColour(value, def.outlineColour);
    }
    if (key == "characters") {
        def.characters = value;
        return !value.empty();
    }
    // An unknown key counts as a bad line, so a misspelt one is reported and not passed over.
    return false;
}

}  // namespace

std::optional<FontDefinition> FontDefinition::read(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    FontDefinition def;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Everything from the first # on is cut, wherever it stands, so colours are written
        // without it: "fill_top = #ff8000" leaves an empty value and fails.
        const std::string text = trimmed(line.substr(0, line.find('#')));
        if (text.empty()) {
            continue;
        }
        const auto equals = text.find('=');
        const std::string key = trimmed(text.substr(0, equals));
        const std::string value =
            equals == std::string::npos ? "" : trimmed(text.substr(equals + 1));
        // Without an equals sign the key is the entire line; the first test refuses it before
        // apply sees it.
        if (equals == std::string::npos || !apply(def, key, value)) {
            error = path + ":" + std::to_string(number) + ": bad line '" + text + "'";
            return std::nullopt;
        }
    }
    // A given size is at least 4, so 0 means that the line was missing.
    if (def.fontFile.empty() || def.size == 0) {
        error = path + ": font and size are required";
        return std::nullopt;
    }
    return def;
}

}  // namespace bmfont
