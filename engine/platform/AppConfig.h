#pragma once

#include <map>
#include <string>

namespace engine {

// The build's configuration values (advertising ids, the web host, store and share links), read
// from "key = value" lines at start. Lines starting with "#" and blank lines are skipped; a value
// runs to the end of its line, spaces at either end trimmed. Code holds no such value: a key the
// files do not give reads as the caller's fallback.
class AppConfig {
public:
    static AppConfig& shared();

    // Reads a file (found through FileUtils) over what is already there, so a second file
    // overrides single keys. False when the file cannot be found; a line that is not
    // "key = value" is logged and skipped.
    bool load(const std::string& path);
    // The same for text already read; name is what the log lines call it.
    void loadText(const std::string& text, const std::string& name);
    void clear() { values_.clear(); }

    bool has(const std::string& key) const { return values_.count(key) > 0; }
    std::string get(const std::string& key, const std::string& fallback = "") const;
    void set(const std::string& key, const std::string& value) { values_[key] = value; }
    const std::map<std::string, std::string>& values() const { return values_; }

    // The values that become addresses (web.host, and every key whose last part names a link:
    // store.review_link, share.link, store.promo_link_1): the first key among them whose value
    // is neither empty nor an http or https link, or "" when every one is.
    std::string firstKeyThatIsNoWebAddress() const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace engine
