/*
 * Turns UTF-8 text into a sorted list of distinct code points. Both the file reader and the ASCII
 * variant run the text through one strict decoder and then through settle, which drops control
 * characters and repeats. A single malformed sequence rejects the whole text, so no damaged
 * character slips into the list.
 */
#include "tools/fonts/Charset.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bmfont {

namespace {

// Length of the sequence that starts with this byte, 0 for a byte that cannot start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII; bytes 0x80
    // to 0xBF only continue a sequence.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

bool isControl(char32_t code) {
    return code < 0x20 || code == 0x7F;
}

}  // namespace

std::optional<std::vector<char32_t>> Charset::decode(const std::string& text) {
    std::vector<char32_t> codes;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        // A sequence cut off by the end of the text is refused here, before its missing bytes are
        // read.
        if (length == 0 || i + length > text.size()) {
            return std::nullopt;
        }
        // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for two, three or four
        // bytes. E3 81 82 gives 3, then 0xC1, then 0x3042.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            code = (code << 6) | (next & 0x3F);
        }
        // Indexed by length: a code below its entry was written with more bytes than needed.
        // Surrogates and values past 0x10FFFF are not characters either.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return std::nullopt;
        }
        codes.push_back(code);
        i += length;
    }
    return codes;
}

namespace {
void settle(std::vector<char32_t>& codes) {
    std::erase_if(codes, isControl);
    // unique only removes equal neighbours, so the sort has to come first.
    std::sort(codes.begin(), codes.end());
    codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
}
}  // namespace

std::optional<std::vector<char32_t>> Charset::asciiAnd(const std::string& text) {
    auto codes = decode(text);
    if (!codes) {
        return std::nullopt;
    }
    for (char32_t code = 0x20; code < 0x7F; ++code) {
        codes->push_back(code);
    }
    settle(*codes);
    return codes;
}

std::optional<std::vector<char32_t>> Charset::read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file decodes to an empty list and is no error; line breaks decode normally and are
    // dropped by settle.
    auto codes = decode(text.str());
    if (!codes) {
        error = path + ": not valid UTF-8";
        return std::nullopt;
    }
    settle(*codes);
    return codes;
}

}  // namespace bmfont
