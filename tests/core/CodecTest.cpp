/*
 * Pins down how VeskUtil turns lists, dictionaries and numbers into text and back, case by case. A
 * dictionary entry is written as key, "==", a type tag ("S_" or "I_"), the value and a closing
 * "+". Reading is lenient: a broken piece is skipped and a number out of range becomes 0, with a
 * line in the log, and the cases fix which inputs complain and which pass silently. Tests that
 * feed bad input quiet the log first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StringArray.h"
#include "engine/base/Log.h"
#include "src/core/VeskUtil.h"

using engine::Array;
using engine::Dict;
using engine::Value;

namespace {

struct SplitCase {
    std::string text;
    std::string separator;
    std::vector<std::string> pieces;
};

class SplitString : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitString, GivesThePieces) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(VeskUtil::splitString(c.text, c.separator), strings(c.pieces))
        << "\"" << c.text << "\" at \"" << c.separator << "\"";
}

// Leading and inner empty pieces are kept, but one empty piece at the end is dropped: "a,,b,"
// gives a, "", b and "," gives a single "". A long separator is matched from the left without
// overlap, so "a===b" splits into "a" and "=b". An empty separator leaves the text whole, and an
// empty text has no pieces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitString,
    ::testing::Values(SplitCase{"", ",", {}}, SplitCase{"a,,b,", ",", {"a", "", "b"}},
                      SplitCase{",a", ",", {"", "a"}}, SplitCase{"abc", ",", {"abc"}},
                      SplitCase{",", ",", {""}}, SplitCase{"a@b@", "@", {"a", "b"}},
                      SplitCase{"a@@b@", "@", {"a", "", "b"}},
                      SplitCase{"k==S_x", "==", {"k", "S_x"}},
                      SplitCase{"a===b", "==", {"a", "=b"}}, SplitCase{"aaa", "aa", {"", "a"}},
                      SplitCase{"xaaaa", "aa", {"x", ""}}, SplitCase{"1+2", "", {"1+2"}},
                      SplitCase{"", "", {}}));

TEST(JoinArray, PutsTheSeparatorBetweenNeighboursOnly) {
    EXPECT_EQ(VeskUtil::joinArray({}, "@"), "");
    EXPECT_EQ(VeskUtil::joinArray(strings({"a"}), "@"), "a");
    // The empty middle element still gets its separators on both sides, so "a", "", "b" becomes
    // two line breaks in a row.
    EXPECT_EQ(VeskUtil::joinArray(strings({"a", "", "b"}), "\n"), "a\n\nb");
}

TEST(ConvertIntergerArrayToString, WritesEachIntegerAsDecimal) {
    EXPECT_EQ(VeskUtil::convertIntergerArrayToString(Array{3, -7, 0}), strings({"3", "-7", "0"}));
    EXPECT_TRUE(VeskUtil::convertIntergerArrayToString({}).empty());
}

TEST(DictionaryCodec, WritesEntriesInInsertionOrderWithTags) {
    Dict dict{{"k", "abc"}, {"n", 7}};
    EXPECT_EQ(VeskUtil::serializeHashToString(dict), "k==S_abc+n==I_7+");
    EXPECT_EQ(VeskUtil::serializeHashToString(Dict{{"a", 5}, {"b", "x"}}), "a==I_5+b==S_x+");
    // The float entry is left out of the text altogether, while an empty string is kept as "S_"
    // with nothing after it.
    EXPECT_EQ(VeskUtil::serializeHashToString(Dict{{"f", 1.5f}, {"e", ""}, {"m", -3}}),
              "e==S_+m==I_-3+");
    EXPECT_EQ(VeskUtil::serializeHashToString(Dict{}), "");
}

TEST(DictionaryCodec, RoundTripKeepsTypesAndOrder) {
    // The values avoid "+" and "==", which mark the end of an entry and of a key. The empty string
    // must come back as a string, not go missing.
    Dict dict{{"z", "abc"}, {"a", 7}, {"m", ""}, {"neg", -12}};
    EXPECT_EQ(VeskUtil::unSerializeStringToHash(VeskUtil::serializeHashToString(dict)), dict);
}

struct ReadCase {
    std::string text;
    Dict expected;
    bool complains;
};

class DictionaryRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(DictionaryRead, ReadsTheEntries) {
    engine::Log::setQuiet(true);
    // Throws away lines left by earlier tests, so the check on complains sees just this read.
    engine::Log::takeRecent();
    const ReadCase& c = GetParam();
    EXPECT_EQ(VeskUtil::unSerializeStringToHash(c.text), c.expected) << c.text;
    EXPECT_EQ(!engine::Log::takeRecent().empty(), c.complains) << c.text;
}

// The closing "+" of the last entry may be missing, and a repeated key keeps its later value. Text
// after "I_" without digits reads as 0 silently, but a number too large for an int is logged and
// keeps its key with 0. An empty piece, as between the two signs in "++", is logged and skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, DictionaryRead,
    ::testing::Values(
        // Any tag but "I_" reads as a string of what follows it.
        ReadCase{"k==X_abc+", Dict{{"k", "abc"}}, false},
        ReadCase{"n==I_42", Dict{{"n", 42}}, false}, ReadCase{"n==I_abc+", Dict{{"n", 0}}, false},
        ReadCase{"n==I_12x+", Dict{{"n", 12}}, false},
        ReadCase{"k==S_1+k==I_2+", Dict{{"k", 2}}, false},
        ReadCase{"k==S+", Dict{{"k", ""}}, false},
        // Broken stored texts: the bad pieces are skipped and logged.
        ReadCase{"k==S_abc+garbage+n==I_7+", Dict{{"k", "abc"}, {"n", 7}}, true},
        ReadCase{"k==+", Dict{}, true}, ReadCase{"a==I_1++b==I_2+", Dict{{"a", 1}, {"b", 2}}, true},
        ReadCase{"n==I_99999999999+", Dict{{"n", 0}}, true}));

struct IntCase {
    std::string text;
    int expected;
};

class ParseInt : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseInt, ReadsTheLeadingNumber) {
    engine::Log::setQuiet(true);
    EXPECT_EQ(VeskUtil::parseInt(GetParam().text), GetParam().expected) << GetParam().text;
}

// Leading space and a sign are accepted, and reading stops at the first character that is no
// digit, so "12abc" gives 12. A number outside the int range gives 0, not the nearest limit. The
// lowest int is written as a subtraction because 2147483648 does not fit an int.
INSTANTIATE_TEST_SUITE_P(Cases, ParseInt,
                         ::testing::Values(IntCase{"12", 12}, IntCase{"03", 3}, IntCase{"-7", -7},
                                           IntCase{"+5", 5}, IntCase{" 8", 8}, IntCase{"12abc", 12},
                                           IntCase{"abc", 0}, IntCase{"", 0}, IntCase{"-", 0},
                                           IntCase{"2147483647", 2147483647},
                                           IntCase{"-2147483648", -2147483647 - 1},
                                           IntCase{"2147483648", 0},
                                           IntCase{"123456789012345678901234567890", 0}));

// 4294967295 is the largest 32-bit value; one more gives 0 instead of wrapping round. A negative
// text gives 0 as well, so a result of 0 can mean either the text "0" or a rejected one.
TEST(ParseUnsigned, ReadsTimesAndRejectsWhatIsNoTime) {
    engine::Log::setQuiet(true);
    EXPECT_EQ(VeskUtil::parseUnsigned("4294967295"), 4294967295u);
    EXPECT_EQ(VeskUtil::parseUnsigned("1700000000"), 1700000000u);
    EXPECT_EQ(VeskUtil::parseUnsigned("0"), 0u);
    EXPECT_EQ(VeskUtil::parseUnsigned("garbage"), 0u);
    EXPECT_EQ(VeskUtil::parseUnsigned("4294967296"), 0u);
    EXPECT_EQ(VeskUtil::parseUnsigned("-5"), 0u);
}

}  // namespace
