/*
 * Writes small font definitions to a temporary file and reads them back, checking the parsed
 * values and the message for each kind of bad line.
 */
#include "tools/fonts/FontDefinition.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace bmfont {
namespace {

// Removes the file before returning, so a failed check in the caller leaves nothing behind. On
// failure the result is empty and error holds the message.
std::optional<FontDefinition> readText(const std::string& text, std::string& error) {
    // Each test runs in its own process, often side by side: the file name must be its own.
    const std::string path =
        ::testing::TempDir() + "definition_test_" + std::to_string(::getpid()) + ".font";
    {
        std::ofstream out(path);
        out << text;
    }
    auto definition = FontDefinition::read(path, error);
    std::remove(path.c_str());
    return definition;
}

// Also covers a comment after a value, hex digits in mixed case, and a space inside the character
// list, which is kept.
TEST(FontDefinitionTest, ReadsEveryKey) {
    std::string error;
    const auto def = readText(
        "# a comment\n"
        "font = ipaexg.ttf\n"
        "size = 36   # pixels\n"
        "bold = 1\n"
        "outline = 3\n"
        "fill_top = ffffff\n"
        "fill_bottom = E0e0e0\n"
        "outline_colour = 2a1a10\n"
        "characters = 累計 人\n",
        error);
    ASSERT_TRUE(def) << error;
    EXPECT_EQ(def->characters, "累計 人");
    EXPECT_EQ(def->fontFile, "ipaexg.ttf");
    EXPECT_EQ(def->size, 36);
    EXPECT_TRUE(def->bold);
    EXPECT_EQ(def->outline, 3);
    EXPECT_EQ(def->fillBottom.r, 0xE0);
    EXPECT_EQ(def->outlineColour.r, 0x2A);
    EXPECT_EQ(def->outlineColour.g, 0x1A);
    EXPECT_EQ(def->outlineColour.b, 0x10);
}

// The fault sits in the last line of each text, and lines count from 1. The final case has no bad
// line but lacks the font key, so its message names the required keys instead.
TEST(FontDefinitionTest, RefusesBadLinesNamingTheLine) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"font = a.ttf\nsize = big\n", ":2: bad line"},
        {"font = a.ttf\nsize = 0\n", ":2: bad line"},
        {"font = a.ttf\nsize = 30\nbold = 2\n", ":3: bad line"},
        {"font = a.ttf\nsize = 30\nfill_top = fff\n", ":3: bad line"},
        {"font = a.ttf\nsize = 30\ncolour = ffffff\n", ":3: bad line"},
        {"font = a.ttf\nsize\n", ":2: bad line"},
        {"size = 30\n", "font and size are required"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(readText(c.text, error)) << c.text;
        // Looks for a part of the message, so the text around it is free to differ.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace bmfont
