/*
 * Checks how the scheme of a link is read and how links are judged by it. LinkScheme::of has three
 * kinds of answer: a lower-case scheme, an empty string for a link that names a host without a
 * scheme, and no value for text that is no link. isWeb and isUnsafe are tested on the same kinds
 * of text, and plain text is neither.
 */
#include "engine/base/LinkScheme.h"

#include <gtest/gtest.h>

namespace {

struct LinkCase {
    const char* text;
    const char* scheme;  // nullptr: no link at all
};

// Each form an opener reads past a naive check, and the texts that are no link.
TEST(LinkScheme, ReadsTheSchemeAsABrowserDoes) {
    // Blanks, control characters and a byte order mark before the scheme are skipped, and a tab,
    // line feed or \x7F inside it is dropped, but a space inside it means no link. Two leading
    // slashes of either kind give the empty scheme. The "jav\x7F" literal is split because the hex
    // escape would otherwise swallow the a that follows.
    const LinkCase cases[] = {
        {"https://example.com/app?id=1", "https"},
        {"HTTP://example.com", "http"},
        {"javascript:alert(1)", "javascript"},
        {"JavaScript:void(0)", "javascript"},
        {" javascript:alert(1)", "javascript"},
        {"\xEF\xBB\xBFjavascript:alert(1)", "javascript"},
        {"\x01javascript:alert(1)", "javascript"},
        {"java\tscript:alert(1)", "javascript"},
        {"java\nscript:alert(1)", "javascript"},
        {"jav\x7F"
         "ascript:alert(1)",
         "javascript"},
        {"javascript:alert(1) //x", "javascript"},
        {"javascript: alert(1)", "javascript"},
        {"file:///etc/passwd", "file"},
        {"intent://scan/#Intent;scheme=x;end", "intent"},
        {"market://details?id=x", "market"},
        {"//evil.example/x", ""},
        {" \\\\evil.example", ""},
        {"/\\evil.example", ""},
        {"Note: new", "note"},
        {"お知らせ:新作", nullptr},
        {"10:00から", nullptr},
        {"今すぐ見る", nullptr},
        {"/relative/path", nullptr},
        {"", nullptr},
        {" \t ", nullptr},
        {"new game", nullptr},
        {"1http:x", nullptr},
        {"ht tp://example.com", nullptr},
    };
    for (const LinkCase& c : cases) {
        std::optional<std::string> scheme = engine::LinkScheme::of(c.text);
        // No link and an empty scheme are different answers, so nullptr is checked apart, and the
        // fallback "<no link>" equals no expected scheme.
        if (c.scheme == nullptr)
            EXPECT_FALSE(scheme) << c.text << " read as " << scheme.value_or("");
        else
            EXPECT_EQ(scheme.value_or("<no link>"), c.scheme) << c.text;
    }
}

TEST(LinkScheme, OnlyHttpAndHttpsAreWebAndPlainTextIsNotUnsafe) {
    EXPECT_TRUE(engine::LinkScheme::isWeb(" HTTPS://example.com"));
    EXPECT_TRUE(engine::LinkScheme::isWeb("http://127.0.0.1:8765"));
    for (const char* text : {"javascript:alert(1)", "//host", "file:///etc", "example.com", ""})
        EXPECT_FALSE(engine::LinkScheme::isWeb(text)) << text;
    EXPECT_TRUE(engine::LinkScheme::isUnsafe("//host"));
    EXPECT_TRUE(engine::LinkScheme::isUnsafe("data:text/html,x"));
    EXPECT_FALSE(engine::LinkScheme::isUnsafe("https://example.com"));
    // There is a colon, but what stands before it cannot be a scheme, so this is plain text.
    EXPECT_FALSE(engine::LinkScheme::isUnsafe("注意:見る"));
}

}  // namespace
