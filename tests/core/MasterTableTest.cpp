/*
 * Checks how comma-separated tables are read: text is split into rows of string fields, a row is
 * found by the number it starts with, a column is read with a fallback, and a file is loaded
 * through the search folders. The first tests work on text and rows built in memory, while the
 * LoadSomeCSV tests read fixture files. The log is shared by the whole process, so a test that
 * checks what was logged empties it first with takeRecent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CoreTestFixture.h"
#include "src/core/VeskUtil.h"

using engine::Array;
using engine::Value;

namespace {

// The list is taken by value so that its strings can be moved out. Numbers stay strings here, as
// they do in a parsed table.
Array row(std::vector<std::string> fields) {
    Array out;
    for (auto& field : fields)
        out.emplace_back(std::move(field));
    return out;
}

TEST(ParseCSVText, SplitsLinesAndFields) {
    Array table{row({"12", "", "abc"}), row({"12", "abc"}), row({"7", "x"})};
    // The empty field between two commas is kept, but the trailing comma of "12,abc," adds none,
    // so that row has two fields.
    EXPECT_EQ(VeskUtil::parseCSVText("12,,abc\n12,abc,\n7,x\n"), table);
    // A final line feed changes nothing.
    EXPECT_EQ(VeskUtil::parseCSVText("12,,abc\n12,abc,\n7,x"), table);
    EXPECT_TRUE(VeskUtil::parseCSVText("").empty());
}

TEST(ParseCSVText, SkipsEmptyLinesAndSaysSo) {
    engine::Log::setQuiet(true);
    engine::Log::takeRecent();
    EXPECT_EQ(VeskUtil::parseCSVText("1,a\n\n\n2,b\n"), (Array{row({"1", "a"}), row({"2", "b"})}));
    EXPECT_FALSE(engine::Log::takeRecent().empty());
}

TEST(GetArrayFromMasteArrayById, FindsTheFirstRowWhoseLeadingNumberMatches) {
    Array table{row({"name", "text id"}), row({"05", "first five"}), row({"5", "second five"}),
                row({"12abc", "twelve"}), Array{}};
    // "05" and "5" both read as 5, so the earlier row wins; "12abc" below reads as its leading 12.
    EXPECT_EQ(VeskUtil::getArrayFromMasteArrayById(5, table), Value(table[1]));
    EXPECT_EQ(VeskUtil::getArrayFromMasteArrayById(12, table), Value(table[3]));
    // Text that is not a number reads as 0.
    EXPECT_EQ(VeskUtil::getArrayFromMasteArrayById(0, table), Value(table[0]));
    // This search passes over the last row, which has no fields at all, and gives null rather than
    // an empty row.
    EXPECT_TRUE(VeskUtil::getArrayFromMasteArrayById(99, table).isNull());
    EXPECT_TRUE(VeskUtil::getArrayFromMasteArrayById(1, {}).isNull());
}

TEST(FieldAt, ReadsAMissingColumnAsEmptyAndLogsOnce) {
    engine::Log::setQuiet(true);
    engine::Log::takeRecent();
    Value fields = row({"41", "7"});
    EXPECT_EQ(VeskUtil::intFieldAt(fields, 1), 7);
    EXPECT_EQ(VeskUtil::fieldAt(fields, 5), "");
    EXPECT_EQ(VeskUtil::intFieldAt(fields, 5), 0);
    // Column 5 was read twice, as text and as a number, yet only one line was logged.
    EXPECT_EQ(engine::Log::takeRecent().size(), 1u);
    EXPECT_EQ(VeskUtil::fieldAt(Value(), 0), "");
}

using LoadSomeCSV = CoreTestFixture;

TEST_F(LoadSomeCSV, ResolvesTheAssetPathThroughTheSearchFolders) {
    Array table = VeskUtil::loadSomeCSV("csv/material_master.csv");
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[1], Value(row({"5", "協調性", "協調性があります", "3", "1-3", "20", "2", "1",
                                   "周りと+合わせる"})));
}

TEST_F(LoadSomeCSV, GivesAnEmptyTableForAMissingFile) {
    EXPECT_TRUE(VeskUtil::loadSomeCSV("csv/no_such_master.csv").empty());
    EXPECT_TRUE(logged("csv/no_such_master.csv"));
}

struct TableFault {
    const char* table;
    const char* contents;  // nullptr: the file is missing
};

// The tables the saved floors are judged against must be read whole before a game starts: the
// first one missing or without a row is named, and none when all are there.
TEST_F(LoadSomeCSV, UnreadableTableNamesTheFirstMissingOrEmptyOne) {
    EXPECT_EQ(VeskGlobalData::unreadableTable(), "");
    // Each row spoils one table. Text of nothing but blanks and line ends counts as having no row,
    // just like an empty file.
    const TableFault faults[] = {
        {"csv/character_master.csv", nullptr},
        {"csv/material_master.csv", ""},
        {"csv/recipe_hint_master.csv", " \r\n\n"},
    };
    std::filesystem::path copy = storeDir_ / "assets";
    for (const TableFault& fault : faults) {
        // A fresh copy for each round undoes the fault of the round before, so only one table is
        // bad at a time.
        std::filesystem::remove_all(copy);
        std::filesystem::copy(std::string(CORE_TESTS_DIR) + "/fixtures", copy,
                              std::filesystem::copy_options::recursive);
        std::filesystem::path file = copy / fault.table;
        if (fault.contents)
            std::ofstream(file) << fault.contents;
        else
            std::filesystem::remove(file);
        // The copy becomes the only search folder; otherwise the removed file could still be found
        // in the untouched fixtures.
        engine::FileUtils::setSearchPaths({copy.string()});
        EXPECT_EQ(VeskGlobalData::unreadableTable(), fault.table);
    }
}

}  // namespace
