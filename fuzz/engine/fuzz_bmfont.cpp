#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/BMFont.h"

// Any bytes as a .fnt file and as text to lay out: parsing and decoding must never fail badly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::setQuiet(true);
        return true;
    }();
    (void)quiet;
    std::string text(reinterpret_cast<const char*>(data), size);
    engine::Ref<engine::BMFont> font = engine::BMFont::parse(text, "fuzz/font.fnt");
    std::vector<char32_t> letters = engine::BMFont::decodeUtf8(text);
    if (font) {
        for (char32_t c : letters)
            font->glyph(c);
    }
    engine::Log::takeRecent();
    return 0;
}
