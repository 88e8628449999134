/*
 * Converts text one code point at a time: toUtf16 pairs decodeUtf8 with appendUtf16, and toUtf8
 * joins surrogate pairs and hands the result to appendUtf8. Both replace bad input before it
 * reaches the append helpers, which therefore do no checking of their own.
 */
#include "engine/platform/JavaText.h"

namespace engine {

namespace {

void appendUtf16(std::u16string& out, char32_t c) {
    if (c >= 0x10000) {
        // U+1F600 less 0x10000 is 0xF600; its upper ten bits, 0x3D, give 0xD83D and its lower ten,
        // 0x200, give 0xDE00.
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(c));
    }
}

// Number of continuation bytes the lead byte announces; -1 for a byte that cannot start a
// character, such as a stray 0x80 or 0xFF.
int extraBytes(unsigned char lead) {
    if (lead < 0x80)
        return 0;
    if ((lead >> 5) == 0x6)
        return 1;
    if ((lead >> 4) == 0xE)
        return 2;
    if ((lead >> 3) == 0x1E)
        return 3;
    return -1;
}

// Decodes the character at i and moves past it; malformed bytes read as U+FFFD, one byte at a
// time, rather than stopping the text.
char32_t decodeUtf8(const std::string& text, std::size_t& i) {
    // Smallest code point that needs each length, indexed by extra. Anything lower is an overlong
    // form: C0 80 would decode to 0, below 0x80, and is rejected.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int extra = extraBytes(lead);
    bool valid = extra >= 0 && i + extra < text.size();
    // The mask keeps the lead byte's payload bits. For E3 81 82, extra is 2 and the mask 0x0F,
    // leaving 3; the loop then makes 0xC1 and finally 0x3042.
    char32_t c = valid ? (lead & (extra == 0 ? 0x7F : 0x3F >> extra)) : 0;
    for (int k = 1; valid && k <= extra; ++k) {
        unsigned char next = static_cast<unsigned char>(text[i + k]);
        valid = (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3F);
    }
    // Testing valid first keeps kSmallest from being indexed with -1.
    valid = valid && c >= kSmallest[extra] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    i += valid ? extra + 1 : 1;
    return valid ? c : 0xFFFD;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace

std::u16string JavaText::toUtf16(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();)
        appendUtf16(out, decodeUtf8(text, i));
    return out;
}

std::string JavaText::toUtf8(const char16_t* units, std::size_t length) {
    std::string out;
    for (std::size_t i = 0; i < length; ++i) {
        char32_t c = units[i];
        bool high = c >= 0xD800 && c <= 0xDBFF;
        if (high && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // The increment consumes the low surrogate too, so the loop does not meet it again as
            // an unpaired one.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

}  // namespace engine
