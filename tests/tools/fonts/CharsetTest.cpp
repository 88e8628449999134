/*
 * Checks how character lists are read from UTF-8: strict decoding to code points in text order, a
 * file turned into a sorted list, and a font's own characters joined with printable ASCII. Bad
 * input gives an empty result.
 */
#include "tools/fonts/Charset.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace bmfont {
namespace {

// One character each of one, two, three and four bytes. E8 A8 80 carries the bits 8, 28 and 00,
// which join to U+8A00.
TEST(CharsetTest, DecodesEveryLengthOfUtf8) {
    const auto codes = Charset::decode("A\xC3\xA9\xE8\xA8\x80\xF0\x9F\x98\x80");
    ASSERT_TRUE(codes);
    EXPECT_EQ(*codes, (std::vector<char32_t>{U'A', U'\u00E9', U'\u8A00', U'\U0001F600'}));
}

TEST(CharsetTest, RefusesTextThatIsNotUtf8) {
    const char* bad[] = {
        "\x80",              // a continuation byte with no lead
        "\xE8\xA8",          // cut short
        "\xC0\xAF",          // an overlong '/'
        "\xE0\x80\xAF",      // an overlong '/' in three bytes
        "\xED\xA0\x80",      // a surrogate half
        "\xF4\x90\x80\x80",  // past U+10FFFF
        "\xE8\x41\x80",      // a lead followed by ASCII
    };
    for (const char* text : bad) {
        EXPECT_FALSE(Charset::decode(text)) << text;
    }
}

TEST(CharsetTest, ReadsTheFileSortedWithoutRepeatsOrControls) {
    const std::string path =
        ::testing::TempDir() + "charset_test_" + std::to_string(::getpid()) + ".txt";
    {
        std::ofstream out(path, std::ios::binary);
        // The literals are split because a hex escape runs on through hex digits, and the letters
        // b and a would be read as part of \x80.
        out << "\xE8\xA8\x80"
               "ba\n"
               "a\t\r\n"
               " \xE8\xA8\x80";
    }
    std::string error;
    const auto codes = Charset::read(path, error);
    std::remove(path.c_str());
    ASSERT_TRUE(codes) << error;
    EXPECT_EQ(*codes, (std::vector<char32_t>{U' ', U'a', U'b', U'\u8A00'}));
}

TEST(CharsetTest, AFontsOwnCharactersComeWithPrintableAscii) {
    const auto codes = Charset::asciiAnd(
        "\xE8\xA8\x80"
        "a\n\xE8\xA8\x80");
    ASSERT_TRUE(codes);
    // Space to '~' is 95 codes. The 'a' is already among them and the line break is dropped, so
    // one character is added.
    ASSERT_EQ(codes->size(), 95u + 1);
    EXPECT_EQ(codes->front(), U' ');
    EXPECT_EQ((*codes)[94], U'~');
    EXPECT_EQ(codes->back(), U'\u8A00');
    EXPECT_FALSE(Charset::asciiAnd("\x80"));
}

TEST(CharsetTest, MissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(Charset::read("/nonexistent/charset.txt", error));
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace bmfont
