/*
 * Checks text, number, sorting and hit-test helpers by plain input and result, without a fixture.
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

Array row(std::vector<std::string> fields) {
    return strings(std::move(fields));
}

TEST(CreateChLineString, BreaksAfterNThreeByteCharacters) {
    // A break goes in after each nth character of three bytes, 6 bytes for n = 2, even when the
    // text ends there. A count of 0 or less adds none.
    EXPECT_EQ(VeskUtil::createChLineString("山田太", 2), "山田\n太");
    EXPECT_EQ(VeskUtil::createChLineString("山田", 2), "山田\n");
    EXPECT_EQ(VeskUtil::createChLineString("山", 2), "山");
    EXPECT_EQ(VeskUtil::createChLineString("山田太", 0), "山田太");
    EXPECT_EQ(VeskUtil::createChLineString("山田太", -1), "山田太");
    EXPECT_EQ(VeskUtil::createChLineString("", 3), "");
}

TEST(FormatNumbers, FillsOneOrTwoNumbersIntoTextsOfAnyLength) {
    EXPECT_EQ(VeskUtil::formatNumbers("%d必要", 120), "120必要");
    EXPECT_EQ(VeskUtil::formatNumbers("(現在Lv%d → Lv%d)", 3, 4), "(現在Lv3 → Lv4)");
    // With 200 characters before the number, a short fixed buffer would not hold the result.
    std::string longText(200, 'x');
    EXPECT_EQ(VeskUtil::formatNumbers((longText + "%d").c_str(), -7), longText + "-7");
}

TEST(SeparateStringByPos, SplitsAfterNCharacters) {
    EXPECT_EQ(VeskUtil::separateStringByPos("熱意がある", 2), strings({"熱意", "がある"}));
    EXPECT_EQ(VeskUtil::separateStringByPos("熱意がある", 0), strings({"熱意がある"}));
    EXPECT_EQ(VeskUtil::separateStringByPos("熱意", 3), strings({"熱意"}));
    // Splitting right at the end still gives two pieces, the second empty; past the end or at 0
    // the text stays whole.
    EXPECT_EQ(VeskUtil::separateStringByPos("熱意", 2), strings({"熱意", ""}));
}

TEST(ChangeSeparatorToChLine, TurnsSeparatedLinesIntoDisplayLines) {
    EXPECT_EQ(VeskUtil::changeSeparatorToChLine("一行目+二行目+", "+"), "一行目\n二行目");
    // The wide plus sign is a different character and stays. A separator at the very end, as in
    // the line above, adds no break.
    EXPECT_EQ(VeskUtil::changeSeparatorToChLine("一+＋+三", "+"), "一\n＋\n三");
    EXPECT_EQ(VeskUtil::changeSeparatorToChLine("", "+"), "");
}

TEST(Round05, RoundsHalvesAwayFromZero) {
    const std::vector<std::pair<double, double>> cases = {
        {2.5, 3}, {-2.5, -3}, {-0.5, -1}, {0.49, 0}, {0.5, 1}, {1.4999, 1}, {-1.2, -1}, {7, 7}};
    for (auto [x, expected] : cases)
        EXPECT_EQ(VeskUtil::round05(x), expected) << x;
}

TEST(CreateIdCountHash, CountsEachDistinctIdInFirstSeenOrder) {
    EXPECT_EQ(VeskUtil::createIdCountHash(strings({"7", "3", "3"})), (Dict{{"7", 1}, {"3", 2}}));
    // Ids are counted by their number, so 03 and 3 fall under the key 3.
    EXPECT_EQ(VeskUtil::createIdCountHash(strings({"03", "3"})), (Dict{{"3", 2}}));
    EXPECT_TRUE(VeskUtil::createIdCountHash({}).empty());
}

TEST(SortCCArray, ComparesAsSignedIntegers) {
    EXPECT_EQ(VeskUtil::sortCCArray(strings({"10", "9", "100"}), true),
              strings({"9", "10", "100"}));
    // The numbers are written out anew, so 010 comes back as 10.
    EXPECT_EQ(VeskUtil::sortCCArray(strings({"10", "-9", "100", "010"}), false),
              strings({"100", "10", "10", "-9"}));
    EXPECT_TRUE(VeskUtil::sortCCArray({}, true).empty());
}

TEST(SortInfoArray, OrdersRowsByAColumnAsTheExchangeSortDoes) {
    Array rows{row({"1", "a", "5"}), row({"2", "b", "3"}), row({"3", "c", "5"}),
               row({"4", "d", "1"}), row({"5", "e", "3"})};
    // Equal keys happen to keep their order with these rows, but callers cannot count on it.
    EXPECT_EQ(VeskUtil::sortInfoArray(rows, 2, true),
              (Array{rows[3], rows[1], rows[4], rows[0], rows[2]}));
    EXPECT_EQ(VeskUtil::sortInfoArray(rows, 2, false),
              (Array{rows[0], rows[2], rows[1], rows[4], rows[3]}));
    EXPECT_EQ(VeskUtil::sortInfoArray(rows, 0, false),
              (Array{rows[4], rows[3], rows[2], rows[1], rows[0]}));
}

TEST(SortInfoArray, CanSwapEqualKeys) {
    // A stable sort would keep a before b; the exchange sort swaps them past each other.
    Array rows{row({"1", "a", "2"}), row({"2", "b", "2"}), row({"3", "c", "1"})};
    // The first slot is compared with each later one: 2 and 2 stay, then 2 and 1 swap, which
    // carries a behind b.
    EXPECT_EQ(VeskUtil::sortInfoArray(rows, 2, true), (Array{rows[2], rows[1], rows[0]}));
    Array low{row({"1", "a", "1"}), row({"2", "b", "1"}), row({"3", "c", "2"})};
    EXPECT_EQ(VeskUtil::sortInfoArray(low, 2, false), (Array{low[2], low[1], low[0]}));
}

TEST(SortInfoArray, ReadsAMissingColumnAsZero) {
    engine::Log::setQuiet(true);
    Array rows{row({"1", "9"}), row({"2"}), row({"3", "4"})};
    // The second row has no column 1 and counts as 0, so the keys run 0, 4, 9.
    Array sorted{rows[1], rows[2], rows[0]};
    EXPECT_EQ(VeskUtil::sortInfoArray(rows, 1, true), sorted);
}

TEST(IsRectHit, IncludesTheEdges) {
    // The rectangle runs from 10 to 40 in x and from 20 to 60 in y, so 40, 60 is its far corner
    // and still a hit.
    engine::Rect rect{{10, 20}, {30, 40}};
    EXPECT_TRUE(VeskUtil::isRectHit({40, 30}, rect));
    EXPECT_TRUE(VeskUtil::isRectHit({10, 20}, rect));
    EXPECT_TRUE(VeskUtil::isRectHit({40, 60}, rect));
    EXPECT_FALSE(VeskUtil::isRectHit({40.5f, 30}, rect));
    EXPECT_FALSE(VeskUtil::isRectHit({20, 19.9f}, rect));
}

}  // namespace
