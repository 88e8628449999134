/*
 * Checks the text form of the floor's two saved lists: which entries the parsers take and which
 * they turn down, and that a formatted entry parses back to the same values. No scene or store is
 * involved, since everything goes straight through HireFloorList.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/hire/HireFloorList.h"

namespace {

// What an edited store may hold in the floor's two lists, and what restoring makes of it.
TEST(HireFloorList, OnlyWholeWellFormedEntriesParse) {
    struct Case {
        const char* entry;
        bool parses;
    };
    // 4294967295 is the largest 32-bit end time, so one more must be refused rather than wrap
    // round to 0.
    for (Case c :
         {Case{"3_1700000018_0", true}, Case{"3_4294967295_12", true},
          Case{"3_4294967296_0", false}, Case{"3_-5_0", false}, Case{"3_17_-1", false},
          Case{"3__0", false}, Case{"3_17", false}, Case{"3_17_0_1", false}, Case{"3_17_0 ", false},
          Case{" 3_17_0", false}, Case{"x_17_0", false}, Case{"", false}}) {
        EXPECT_EQ(HireFloorList::parseSelection(c.entry).has_value(), c.parses) << c.entry;
    }
    for (Case c : {Case{"3_33", true}, Case{"3_0", true}, Case{"3", false}, Case{"3_", false},
                   Case{"3_1_1", false}, Case{"3_99999999999", false}, Case{"_4", false}}) {
        EXPECT_EQ(HireFloorList::parseStudent(c.entry).has_value(), c.parses) << c.entry;
    }
}

TEST(HireFloorList, EntriesReadBackAsTheyWereWritten) {
    // This end time lies above the signed 32-bit range, so a detour through int would show here.
    HireFloorList::Selection form{12, 4294967295u, 3};
    std::optional<HireFloorList::Selection> read =
        HireFloorList::parseSelection(HireFloorList::format(form));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->charaId, 12);
    EXPECT_EQ(read->endTime, 4294967295u);
    EXPECT_EQ(read->posIndex, 3);
    EXPECT_EQ(HireFloorList::format(HireFloorList::Student{7, 33}), "7_33");
}

}  // namespace
