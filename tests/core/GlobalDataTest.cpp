/*
 * Checks the game's shared data: screen metrics, master tables, saved counters, the share boost
 * and the packs on sale. The object is built on first use after a purge and takes in window,
 * tables and saved values then, so tests prepare those first. Purging it while the saved values
 * stay stands for a restart. The clock starts at 1700000000 and tests advance it by hand.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreTestFixture.h"
#include "FullDisk.h"
#include "engine/input/Touch.h"
#include "src/core/SavedKeys.h"
#include "src/core/VeskGlobalData.h"
#include "src/core/VeskUtil.h"

using engine::Array;
using engine::Dict;
using engine::Value;

namespace {

using GlobalData = CoreTestFixture;

// A call on a line of its own is made for its effect: building the object writes missing defaults
// and grants a waiting share reward.
VeskGlobalData* data() {
    return VeskGlobalData::sharedManager();
}

void setInt(const std::string& key, int value) {
    VeskUtil::setValueToUserDefault(key, value, 0);
}

std::string stringAt(const std::string& key) {
    return VeskUtil::getValueFromUserDetaul(key, 1).asString();
}

std::string materialKey(int id) {
    return VeskUtil::numberedKey(SAVED_KEY_MATERIAL_STATE, id);
}

struct CanvasCase {
    engine::Size window;
    float scale;
    float offsetY;
};

TEST_F(GlobalData, CanvasMetricsFollowTheWindow) {
    // For 640 x 1136 the scale is 640 / 320 = 2, the canvas is 960 high, and the 176 left over are
    // halved to an offset of 88. At 640 x 900 the height decides instead: 900 / 480 = 1.875.
    const CanvasCase cases[] = {
        {{640, 1136}, 2, 88},         {{320, 480}, 1, 0}, {{750, 1334}, 2.34375f, 104.5f},
        {{641, 1136}, 2.003125f, 87},  // 1136 - 961.5 = 174.5, truncated before halving
        {{640, 1000}, 2, 20},          // 1000 - 960 = 40, halved
        {{640, 900}, 1.875f, 0},       // wider than 2:3: the height fits the canvas, centred across
    };
    for (const CanvasCase& c : cases) {
        VeskGlobalData::purgeSharedManager();
        engine::Director::shared().setWinSize(c.window);
        EXPECT_FLOAT_EQ(data()->screenScale, c.scale) << c.window.width;
        EXPECT_FLOAT_EQ(data()->scaleX, c.scale) << c.window.width;
        EXPECT_FLOAT_EQ(data()->scaleY, c.scale) << c.window.width;
        EXPECT_EQ(data()->canvasOffset, (engine::Vec2{0, c.offsetY})) << c.window.width;
        EXPECT_EQ(VeskGlobalData::getWinSize(), (engine::Size{320 * c.scale, 480 * c.scale}));
    }
}

TEST_F(GlobalData, TouchesAndHeightsConvertToDesignUnits) {
    // At 2 points a unit, (100, 288) becomes (50, 144): the canvas offset of 88 is not taken off,
    // or y would be 100. Heights stretch to the whole window, 1136 / 2 = 568 units, so 240 becomes
    // 240 * 568 / 480 = 284.
    engine::Touch touch(1, {100, 288});
    EXPECT_EQ(VeskUtil::getActualPosFromDeviceTouch(touch), (engine::Vec2{50, 144}));
    EXPECT_FLOAT_EQ(VeskUtil::convert480HeightToScreenHeight(480), 568);
    EXPECT_FLOAT_EQ(VeskUtil::convert480HeightToScreenHeight(240), 284);
    EXPECT_FLOAT_EQ(VeskUtil::convert480HeightToScreenHeight(0), 0);
    // A tablet: the design stands centred, 42.67 points in from the left edge, and is 480 high.
    VeskGlobalData::purgeSharedManager();
    engine::Director::shared().setWinSize({768, 1024});
    engine::Vec2 centre = VeskUtil::getActualPosFromDeviceTouch(engine::Touch(1, {384, 512}));
    EXPECT_FLOAT_EQ(centre.x, 160);
    EXPECT_FLOAT_EQ(centre.y, 240);
    EXPECT_FLOAT_EQ(VeskUtil::convert480HeightToScreenHeight(480), 480);
}

TEST_F(GlobalData, LoadsTheThreeTablesAndGroupsStudentsByCompanyStage) {
    EXPECT_EQ(data()->characterTable.size(), 5u);
    EXPECT_EQ(data()->materialTable.size(), 3u);
    EXPECT_EQ(data()->recipeHintTable.size(), 2u);
    EXPECT_EQ(
        data()->companyStudentGroups,
        (Dict{{"7_1", Array{1, 2}}, {"7_2", Array{3}}, {"4_1", Array{4}}, {"0_0", Array{5}}}));
}

// Rows are found by id, not by position: id 7 exists in a table of three rows while 4 does not. An
// unknown id gives a null value.
TEST_F(GlobalData, LooksUpMasterRows) {
    EXPECT_EQ(VeskUtil::fieldAt(VeskGlobalData::getCharaInfo(3), 1), "鈴木一郎");
    EXPECT_EQ(VeskUtil::fieldAt(VeskGlobalData::getMaterialInfo(7), 1), "向上心");
    EXPECT_TRUE(VeskGlobalData::getCharaInfo(-1).isNull());
    EXPECT_TRUE(VeskGlobalData::getCharaInfo(99).isNull());
    EXPECT_TRUE(VeskGlobalData::getMaterialInfo(4).isNull());
}

TEST_F(GlobalData, WritesTheSessionAndSelectionDefaultsWhenAbsent) {
    // Two values are saved before the object is built, to show that only absent ones get a
    // default: terms 2 keeps "5" and count 3 keeps 2, while their neighbours become 0.
    VeskUtil::setValueToUserDefault(VeskUtil::numberedKey(SAVED_KEY_CURRENT_HIRE_TERMS, 2), "5", 1);
    setInt(VeskUtil::numberedKey(SAVED_KEY_ACTIVE_SELECTION_COUNTS, 3), 2);
    data();
    EXPECT_EQ(stringAt(SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE), "1699998800");
    EXPECT_EQ(stringAt(SAVED_KEY_LAST_STUDENT_MATERIAL_APPEAR_DATE), "1699998800");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(stringAt(VeskUtil::numberedKey(SAVED_KEY_CURRENT_HIRE_TERMS, n)),
                  n == 2 ? "5" : "0");
        EXPECT_EQ(VeskUtil::getValueFromUserDetaul(
                      VeskUtil::numberedKey(SAVED_KEY_ACTIVE_SELECTION_COUNTS, n), 0),
                  Value(n == 3 ? 2 : 0));
        EXPECT_EQ(stringAt(VeskUtil::numberedKey(SAVED_KEY_LAST_SELECTION_DATES, n)), "1699999400");
    }
}

TEST_F(GlobalData, KeepsSavedSessionTimesAcrossARestart) {
    data();
    engine::Clock::advance(5000);
    // Had the restart written the defaults again, the material date would be 1700005000 - 1200 =
    // 1700003800.
    VeskGlobalData::purgeSharedManager();
    data();
    EXPECT_EQ(stringAt(SAVED_KEY_LAST_COMPANY_MATERIAL_APPEAR_DATE), "1699998800");
    EXPECT_EQ(stringAt(VeskUtil::numberedKey(SAVED_KEY_LAST_SELECTION_DATES, 1)), "1699999400");
}

// The result tells whether the word had no saved entry before, not whether its stock grew. The
// stock goes 3, 4, then 2004 cut to 999, then to 0, and a word standing at 0 is no longer a first
// find.
TEST_F(GlobalData, WordStockIsClampedAndReportsTheFirstFind) {
    EXPECT_TRUE(VeskGlobalData::addMaterialStock(5, 3));
    EXPECT_EQ(VeskGlobalData::getMaterialStock(5), 3);
    EXPECT_FALSE(VeskGlobalData::addMaterialStock(5, 1));
    EXPECT_EQ(VeskGlobalData::getMaterialStock(5), 4);
    VeskGlobalData::addMaterialStock(5, 2000);
    EXPECT_EQ(VeskGlobalData::getMaterialStock(5), 999);
    VeskGlobalData::addMaterialStock(5, -5000);
    EXPECT_EQ(VeskGlobalData::getMaterialStock(5), 0);
    EXPECT_FALSE(VeskGlobalData::addMaterialStock(5, 0));
    // A first find that takes away still counts as found, at 0.
    EXPECT_TRUE(VeskGlobalData::addMaterialStock(8, -2));
    EXPECT_EQ(VeskUtil::getValueFromUserDetaul(materialKey(8), 0), Value(0));
    VeskGlobalData::addMaterialStock(9, 2147483647);
    // 999 + 2147483647 does not fit an int, so the clamp must hold without the plain sum
    // overflowing.
    VeskGlobalData::addMaterialStock(9, 2147483647);
    EXPECT_EQ(VeskGlobalData::getMaterialStock(9), 999);
    EXPECT_EQ(VeskGlobalData::getMaterialStock(6), 0);
}

// An edited save's numbers read within the game's ranges, each saying so once in the log: a
// staff level of 2^31-1 must not build two billion seats.
TEST_F(GlobalData, EditedNumbersReadWithinTheirRangesWithOneLogLine) {
    struct Case {
        std::string key;
        int stored;
        int (*read)();
        int expected;
    };
    // The upper limit depends on what is read: 5 for archive 1, 8 for archive 2, 999 for a stock,
    // 2 for a character state. Two bad values under one key are each logged.
    const Case cases[] = {
        {"SAVED_KEY_ARCHIVE1", 2147483647, [] { return VeskGlobalData::checkArchive(1); }, 5},
        {"SAVED_KEY_ARCHIVE1", 100000, [] { return VeskGlobalData::checkArchive(1); }, 5},
        {"SAVED_KEY_ARCHIVE1", 4, [] { return VeskGlobalData::checkArchive(1); }, 4},
        {"SAVED_KEY_ARCHIVE2", 100, [] { return VeskGlobalData::checkArchive(2); }, 8},
        {"SAVED_KEY_ARCHIVE2", 0, [] { return VeskGlobalData::checkArchive(2); }, 0},
        {materialKey(5), 5000, [] { return VeskGlobalData::getMaterialStock(5); }, 999},
        {"SAVED_KEY_CHARA_STATE3", 7, [] { return VeskGlobalData::getCharaState(3); }, 2},
        {"SAVED_KEY_CHARA_STATE3", 1, [] { return VeskGlobalData::getCharaState(3); }, 1},
    };
    for (const Case& c : cases) {
        setInt(c.key, c.stored);
        engine::Log::takeRecent();
        EXPECT_EQ(c.read(), c.expected) << c.key << "=" << c.stored;
        c.read();
        std::size_t lines = 0;
        for (const std::string& line : engine::Log::takeRecent())
            lines += line.find(c.key) != std::string::npos;
        EXPECT_EQ(lines, c.stored == c.expected ? 0u : 1u) << c.key << "=" << c.stored;
    }
    // A stock read at the top takes away from the top.
    setInt(materialKey(5), 5000);
    // 5000 reads as 999, and taking 1 leaves 998. Taken from the stored number it would be 4999,
    // cut back to 999, and the use would cost nothing.
    EXPECT_FALSE(VeskGlobalData::addMaterialStock(5, -1));
    EXPECT_EQ(VeskGlobalData::getMaterialStock(5), 998);
}

// A recipe repeats a word for each one it needs, so "3+3+7" needs two of 3 and one of 7. With
// false the result holds the need where the stock covers it, else 0; with true it holds the stock.
// Five of word 7 thus read as 1 and as 5.
TEST_F(GlobalData, RecipeChecksCompareNeedAndStock) {
    setInt(materialKey(3), 2);
    EXPECT_EQ(VeskGlobalData::checkAndGetMaterialStateFromRecipeIds("3+3+7", false),
              (Dict{{"3", 2}, {"7", 0}}));
    EXPECT_EQ(VeskGlobalData::checkAndGetMaterialStateFromRecipeIds("3+3+7", true),
              (Dict{{"3", 2}, {"7", 0}}));
    EXPECT_FALSE(VeskGlobalData::checkIsEnoughMaterialFromRecipeIds("3+3+7"));
    setInt(materialKey(7), 5);
    EXPECT_EQ(VeskGlobalData::checkAndGetMaterialStateFromRecipeIds("3+3+7", false),
              (Dict{{"3", 2}, {"7", 1}}));
    EXPECT_EQ(VeskGlobalData::checkAndGetMaterialStateFromRecipeIds("3+3+7", true),
              (Dict{{"3", 2}, {"7", 5}}));
    EXPECT_TRUE(VeskGlobalData::checkIsEnoughMaterialFromRecipeIds("3+3+7"));
    // One in stock against a need of two gives 0, not 1: a partly covered need counts as not
    // covered.
    setInt(materialKey(3), 1);
    EXPECT_EQ(VeskGlobalData::checkAndGetMaterialStateFromRecipeIds("3+3+7", false),
              (Dict{{"3", 0}, {"7", 1}}));
    EXPECT_FALSE(VeskGlobalData::checkIsEnoughMaterialFromRecipeIds("3+3+7"));
    EXPECT_TRUE(VeskGlobalData::checkIsEnoughMaterialFromRecipeIds(""));
}

TEST_F(GlobalData, BusinessCardsNeverGoBelowZero) {
    EXPECT_EQ(VeskGlobalData::getCurrentPurchaseItemValue(), 0);
    VeskGlobalData::addPurchaseItemValue(3);
    VeskGlobalData::addPurchaseItemValue(-1);
    EXPECT_EQ(VeskGlobalData::getCurrentPurchaseItemValue(), 2);
    VeskGlobalData::addPurchaseItemValue(-10);
    EXPECT_EQ(VeskGlobalData::getCurrentPurchaseItemValue(), 0);
    EXPECT_EQ(VeskUtil::getValueFromUserDetaul(SAVED_KEY_BOOST_ITEM, 0), Value(0));
}

TEST_F(GlobalData, TutorialStepsArchivesAndReviewFlag) {
    EXPECT_EQ(VeskGlobalData::getTutorialState(4), 0);
    VeskGlobalData::setTutorialState(4);
    EXPECT_EQ(VeskGlobalData::getTutorialState(4), 1);
    EXPECT_EQ(VeskUtil::getIntValueUserDefault("SAVED_KEY_TUTORIAL4"), 1);
    EXPECT_EQ(VeskGlobalData::checkArchive(2), 0);
    VeskGlobalData::setArchive(2, 5);
    EXPECT_EQ(VeskGlobalData::checkArchive(2), 5);
    EXPECT_EQ(VeskUtil::getIntValueUserDefault("SAVED_KEY_ARCHIVE2"), 5);
    VeskGlobalData::setReviewBonusFlag(1);
    EXPECT_EQ(VeskUtil::getIntValueUserDefault(SAVED_KEY_REVIEW_FLAG), 1);
}

TEST_F(GlobalData, ACompletedShareGrantsOneCardAndABoostOfAMinute) {
    // The object is built before the flag is set, because building it grants a finished share at
    // once and would leave nothing to poll for.
    data();
    setInt(SAVED_KEY_IS_BOOST_DONE, 1);
    engine::Clock::advance(10);
    {
        // Refused by a full disk, the reward waits for a poll that can save it, a little later.
        FullDisk full;
        EXPECT_FALSE(VeskGlobalData::pollingShareBoost());
    }
    EXPECT_EQ(VeskGlobalData::getCurrentPurchaseItemValue(), 0);
    EXPECT_EQ(data()->shareBoostStart, 0u);
    // The disk has room again, yet a poll at the same moment is still refused; the retry succeeds
    // once the clock has moved, here by 2 seconds.
    EXPECT_FALSE(VeskGlobalData::pollingShareBoost());
    engine::Clock::advance(2);
    // Card, cleared flag and start time share one commit, so a failed write cannot leave the card
    // given with the flag still set, which would pay the reward twice.
    int commits = store().commitCount();
    EXPECT_TRUE(VeskGlobalData::pollingShareBoost());
    EXPECT_EQ(store().commitCount(), commits + 1);
    EXPECT_FALSE(VeskGlobalData::pollingShareBoost());
    EXPECT_EQ(VeskGlobalData::getCurrentPurchaseItemValue(), 1);
    EXPECT_EQ(VeskUtil::getIntValueUserDefault(SAVED_KEY_IS_BOOST_DONE), 0);
    EXPECT_EQ(stringAt(SAVED_KEY_BOOST_TIME), "1700000012");
    EXPECT_EQ(data()->shareBoostStart, 1700000012u);
    // The boost still runs 60 seconds after its start and ends at the poll one second later.
    engine::Clock::advance(60);
    VeskGlobalData::pollingShareBoost();
    EXPECT_EQ(data()->shareBoostStart, 1700000012u);
    engine::Clock::advance(1);
    VeskGlobalData::pollingShareBoost();
    EXPECT_EQ(data()->shareBoostStart, 0u);
}

TEST_F(GlobalData, ARestartResumesTheShareBoostFromTheSavedTime) {
    // Seen from 1700000000, the first saved boost is 30 seconds old and runs on; the second is 100
    // seconds old and has run out.
    VeskUtil::setValueToUserDefault(SAVED_KEY_BOOST_TIME, "1699999970", 1);
    EXPECT_EQ(data()->shareBoostStart, 1699999970u);
    VeskGlobalData::purgeSharedManager();
    VeskUtil::setValueToUserDefault(SAVED_KEY_BOOST_TIME, "1699999900", 1);
    EXPECT_EQ(data()->shareBoostStart, 0u);
    VeskGlobalData::purgeSharedManager();
    // A share completed while the game was away is granted at start.
    setInt(SAVED_KEY_IS_BOOST_DONE, 1);
    EXPECT_EQ(data()->shareBoostStart, kStart);
    EXPECT_EQ(VeskGlobalData::getCurrentPurchaseItemValue(), 1);
}

TEST_F(GlobalData, AGarbageBoostTimeReadsAsNoBoost) {
    VeskUtil::setValueToUserDefault(SAVED_KEY_BOOST_TIME, "soon", 1);
    EXPECT_EQ(data()->shareBoostStart, 0u);
    VeskGlobalData::purgeSharedManager();
    // This is above 4294967295, the most an unsigned 32-bit number holds; it counts as no boost
    // instead of being cut down to some other time.
    VeskUtil::setValueToUserDefault(SAVED_KEY_BOOST_TIME, "99999999999", 1);
    EXPECT_EQ(data()->shareBoostStart, 0u);
    EXPECT_TRUE(logged("99999999999"));
}

// Of the numbers tried, those outside 1 to 8 and 100 get "dummy" and 0. Company 7 also has 0, so
// an unlock count of 0 does not mark an unknown company.
TEST_F(GlobalData, CompanyTables) {
    const std::tuple<int, int, std::string> cases[] = {
        {0, 0, "dummy"},   {1, 100, "hikarie"}, {2, 30, "markcity"}, {3, 30, "dqn"},
        {4, 8, "hills"},   {5, 100, "midtown"}, {6, 400, "meguro"},  {7, 0, "chiyoda"},
        {8, 200, "ginko"}, {9, 0, "dummy"},     {100, 0, "ore"},     {-1, 0, "dummy"}};
    for (const auto& [company, unlock, prefix] : cases) {
        EXPECT_EQ(VeskGlobalData::getCompanyUnlockHireCount(company), unlock) << company;
        EXPECT_EQ(VeskGlobalData::getCompanyImagePrefix(company), prefix) << company;
    }
}

// The isFailed key is present only with the fallback list; once the store has reported, the result
// leaves it out.
TEST_F(GlobalData, PurchaseInformationFallsBackUntilTheStoreReports) {
    EXPECT_EQ(VeskGlobalData::getPuchaseItemByCashInfo(),
              (Dict{{"itemList", Array{10, 30, 50}},
                    {"cashList", Array{"100円", "200円", "300円"}},
                    {"isFailed", 1}}));
    VeskGlobalData::setPurchaseItemInfo("magic_card_30#x#¥360");
    EXPECT_EQ(VeskGlobalData::getPuchaseItemByCashInfo(),
              (Dict{{"itemList", Array{30}}, {"cashList", Array{"¥360"}}}));
}

// Entries are split at @ and fields at #, with the price third. The result puts 10 before 50
// whatever the report's order, a repeated product keeps its first price, ¥120 and not ¥999, and
// unknown products are left out.
TEST_F(GlobalData, PurchaseInformationFollowsTheCatalogueOrder) {
    VeskGlobalData::setPurchaseItemInfo(
        "magic_card_50#a#¥600#extra@magic_card_10#b#¥120@magic_card_10#c#¥999@other#d#¥1");
    EXPECT_EQ(VeskGlobalData::getPuchaseItemByCashInfo(),
              (Dict{{"itemList", Array{10, 50}}, {"cashList", Array{"¥120", "¥600"}}}));
    // An entry without its price is skipped, not read past its end.
    VeskGlobalData::setPurchaseItemInfo("magic_card_10#b@magic_card_30#c#¥360");
    EXPECT_EQ(VeskGlobalData::getPuchaseItemByCashInfo(),
              (Dict{{"itemList", Array{30}}, {"cashList", Array{"¥360"}}}));
    EXPECT_TRUE(logged("magic_card_10#b"));
}

TEST_F(GlobalData, PurchaseItemIdsAreOrderedByCardCount) {
    EXPECT_EQ(VeskGlobalData::getPurchaseItemIds(true),
              Value("magic_card_10@magic_card_30@magic_card_50"));
    EXPECT_EQ(VeskGlobalData::getPurchaseItemIds(false),
              Value(Array{"magic_card_10", "magic_card_30", "magic_card_50"}));
    data()->purchaseItems = Dict{{"big", 50}, {"small", 5}, {"also_big", 50}};
    EXPECT_EQ(VeskGlobalData::getPurchaseItemIds(false), Value(Array{"small", "big", "big"}));
}

using BrokenTables = CoreTestFixture;

TEST_F(BrokenTables, ShortRowsAndEmptyLinesLoadWithoutHarm) {
    // Tables load when the object is built, so the folder is chosen before the first data(). Row 6
    // is short, yet it stays in the table, lands in group "0_0" and is reported in the log.
    useFixtures("fixtures/broken");
    EXPECT_EQ(data()->characterTable.size(), 3u);
    EXPECT_EQ(data()->companyStudentGroups, (Dict{{"7_1", Array{1, 2}}, {"0_0", Array{6}}}));
    EXPECT_TRUE(logged("master row 6"));
    EXPECT_EQ(VeskUtil::fieldAt(VeskGlobalData::getCharaInfo(6), 8), "");
}

}  // namespace
