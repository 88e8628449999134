// splitString with any text and any separator: it ends, and joining the pieces gives the text
// back, but for a separator that ended it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/core/VeskUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte says how long the separator is (0 to 3 bytes), the rest is the text.
    size_t separatorLength = std::min<size_t>(data[0] % 4, size - 1);
    std::string separator(reinterpret_cast<const char*>(data) + 1, separatorLength);
    std::string text(reinterpret_cast<const char*>(data) + 1 + separatorLength,
                     size - 1 - separatorLength);
    engine::Array pieces = VeskUtil::splitString(text, separator);
    std::string joined = VeskUtil::joinArray(pieces, separator);
    if (joined != text && joined + separator != text)
        std::abort();
    return 0;
}
