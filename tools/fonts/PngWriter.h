#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bmfont {

// Writes 8-bit RGBA pictures as PNG files.
class PngWriter {
public:
    // False with the reason in error when the file cannot be written.
    static bool write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba, std::string& error);
};

}  // namespace bmfont
