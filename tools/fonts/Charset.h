#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bmfont {

// The characters a font must carry, read from a UTF-8 text file.
class Charset {
public:
    // Every character of the file except control characters, in code order without repeats; or
    // nothing with the reason in error when the file cannot be read or is not valid UTF-8.
    static std::optional<std::vector<char32_t>> read(const std::string& path, std::string& error);

    // Printable ASCII and the characters of UTF-8 text, in code order without repeats; nothing
    // when the text is not valid UTF-8.
    static std::optional<std::vector<char32_t>> asciiAnd(const std::string& text);

    // The code points of UTF-8 text; nothing when the text is not valid UTF-8.
    static std::optional<std::vector<char32_t>> decode(const std::string& text);
};

}  // namespace bmfont
