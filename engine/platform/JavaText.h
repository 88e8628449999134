#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Text across the Java bridge: the game's UTF-8 and Java's UTF-16. Neither direction fails:
// malformed UTF-8 bytes and unpaired surrogates each become U+FFFD.
class JavaText {
public:
    static std::u16string toUtf16(const std::string& text);
    static std::string toUtf8(const char16_t* units, std::size_t length);
};

}  // namespace engine
