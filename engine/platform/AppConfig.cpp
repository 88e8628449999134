/*
 * Parses "key = value" text into one sorted map of strings and answers lookups from it. load hands
 * a file's text to loadText, which checks and stores it line by line, later values replacing
 * earlier ones. The address check walks that same map, so it covers only what is stored when it is
 * called.
 */
#include "engine/platform/AppConfig.h"

#include <cctype>
#include <optional>
#include <sstream>

#include "engine/base/FileUtils.h"
#include "engine/base/LinkScheme.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

std::string trimmed(const std::string& text) {
    const char* space = " \t\r";
    std::size_t first = text.find_first_not_of(space);
    // Without this return a blank line would pass npos to substr, which throws.
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool isKey(const std::string& key) {
    if (key.empty())
        return false;
    // isalnum is undefined for negative values, hence the cast.
    for (char c : key)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            return false;
    return true;
}

// "link" must start after the last dot: "store.promo_link_1" matches, "link.color" does not.
bool isAddressKey(const std::string& key) {
    std::size_t dot = key.rfind('.');
    return key == "web.host" ||
           (dot != std::string::npos && key.find("link", dot) != std::string::npos);
}

}  // namespace

AppConfig& AppConfig::shared() {
    static AppConfig config;
    return config;
}

bool AppConfig::load(const std::string& path) {
    std::optional<std::string> text = FileUtils::readText(path);
    if (!text) {
        Log::write("config: no configuration file " + path);
        return false;
    }
    loadText(*text, path);
    return true;
}

void AppConfig::loadText(const std::string& text, const std::string& path) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string content = trimmed(line);
        if (content.empty() || content[0] == '#')
            continue;
        std::size_t equals = content.find('=');
        // With no "=", substr takes the whole line and the test below rejects it.
        std::string key = trimmed(content.substr(0, equals));
        if (equals == std::string::npos || !isKey(key)) {
            Log::write("config: " + path + ":" + std::to_string(number) +
                       ": not a \"key = value\" line, skipped");
            continue;
        }
        // Only the first "=" splits: "a = b=c" stores "b=c". "a =" stores an empty value, which
        // get returns instead of the fallback.
        values_[key] = trimmed(content.substr(equals + 1));
    }
}

std::string AppConfig::get(const std::string& key, const std::string& fallback) const {
    auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

std::string AppConfig::firstKeyThatIsNoWebAddress() const {
    // The map is sorted, so the first key is first by name, not by file order.
    for (const auto& [key, value] : values_) {
        if (isAddressKey(key) && !value.empty() && !LinkScheme::isWeb(value))
            return key;
    }
    return "";
}

}  // namespace engine
