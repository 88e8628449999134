// Text across the Java bridge, both ways: any bytes to UTF-16 and any UTF-16 units to UTF-8.
// What comes out is always well formed, and well-formed text survives the round trip.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/JavaText.h"

namespace {

bool wellFormed(const std::u16string& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        char16_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return false;
            ++i;
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    std::u16string units = engine::JavaText::toUtf16(bytes);
    if (!wellFormed(units))
        std::abort();
    std::string text = engine::JavaText::toUtf8(units.data(), units.size());
    if (engine::JavaText::toUtf16(text) != units)
        std::abort();
    // The same bytes read as Java's own units, unpaired surrogates and all.
    std::u16string raw(size / 2, u'\0');
    for (std::size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<char16_t>(data[2 * i] | (data[2 * i + 1] << 8));
    std::string fromJava = engine::JavaText::toUtf8(raw.data(), raw.size());
    if (engine::JavaText::toUtf8(engine::JavaText::toUtf16(fromJava).data(),
                                 engine::JavaText::toUtf16(fromJava).size()) != fromJava)
        std::abort();
    return 0;
}
