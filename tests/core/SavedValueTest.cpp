/*
 * Pins how game values are kept in the key-value store, where an encoding number picks the form: 0
 * for an integer, 1 for a string, 2 for a list and 3 for a dictionary. Some tests write through
 * VeskUtil and look at the raw store, others put raw values in the store and read them through
 * VeskUtil, so both the stored form and the reading rules are fixed. The store, the log and the
 * VeskGlobalData singleton are shared state, so tests empty the log before counting lines and put
 * back what they set in the singleton.
 */
#include <gtest/gtest.h>

#include <string>

#include "CoreTestFixture.h"
#include "engine/base/Log.h"
#include "src/core/VeskRootLayer.h"
#include "src/core/VeskUtil.h"

using engine::Array;
using engine::Dict;
using engine::Value;

namespace {

using SavedValue = CoreTestFixture;

// One round trip. The value read back is listed apart from the one written because some do not
// survive: a negative integer, an empty string and an empty dictionary all come back as null.
struct EncodingCase {
    int type;
    Value written;
    std::string stored;  // the store's string, or the integer in decimal for type 0
    Value readBack;
};

TEST_F(SavedValue, EachEncodingStoresItsFormAndReadsBack) {
    // Every list item is followed by @, not just separated by it, so {"a", ""} becomes "a@@" and
    // keeps its empty last item. A dictionary entry is the key, ==, a type letter with an
    // underscore, the value and a closing +, so {"n", 7} becomes "n==I_7+".
    const EncodingCase cases[] = {
        {0, 0, "0", 0},
        {0, 42, "42", 42},
        {0, -5, "-5", Value()},
        {1, "abc", "abc", "abc"},
        {1, "", "", Value()},
        {2, Array{"12_3", "7_1"}, "12_3@7_1@", Array{"12_3", "7_1"}},
        {2, Array{"a", "", "b"}, "a@@b@", Array{"a", "", "b"}},
        {2, Array{"a", ""}, "a@@", Array{"a", ""}},
        {2, Array{"a", "b", ""}, "a@b@@", Array{"a", "b", ""}},
        {2, Array{}, "", Array{}},
        {3, Dict{{"k", "abc"}, {"n", 7}}, "k==S_abc+n==I_7+", Dict{{"k", "abc"}, {"n", 7}}},
        {3, Dict{}, "", Value()},
        {3, Value(), "", Value()},
    };
    for (const EncodingCase& c : cases) {
        VeskUtil::setValueToUserDefault("SAVED_KEY_X", c.written, c.type);
        // The fallbacks -100 and "(none)" equal no expected form, so a write that never reached
        // the store cannot pass for a stored 0 or an empty string.
        std::string stored = c.type == 0 ? std::to_string(store().getInt("SAVED_KEY_X", -100))
                                         : store().getString("SAVED_KEY_X", "(none)");
        EXPECT_EQ(stored, c.stored) << "type " << c.type << " case " << c.stored;
        EXPECT_EQ(VeskUtil::getValueFromUserDetaul("SAVED_KEY_X", c.type), c.readBack)
            << "type " << c.type << " case " << c.stored;
    }
}

TEST_F(SavedValue, NeverWrittenKeysReadAsAbsentOrAnEmptyList) {
    EXPECT_TRUE(VeskUtil::getValueFromUserDetaul("SAVED_KEY_NONE", 0).isNull());
    EXPECT_TRUE(VeskUtil::getValueFromUserDetaul("SAVED_KEY_NONE", 1).isNull());
    // A list has no absent state: never written, removed and saved empty all read as an empty
    // array.
    EXPECT_EQ(VeskUtil::getValueFromUserDetaul("SAVED_KEY_NONE", 2), Value(Array{}));
    EXPECT_TRUE(VeskUtil::getValueFromUserDetaul("SAVED_KEY_NONE", 3).isNull());
    // 4 is not a known encoding, and reading with it gives null.
    EXPECT_TRUE(VeskUtil::getValueFromUserDetaul("SAVED_KEY_NONE", 4).isNull());
    EXPECT_EQ(VeskUtil::getIntValueUserDefault("SAVED_KEY_NONE"), 0);
}

TEST_F(SavedValue, RemoveMakesEveryEncodingReadAsAbsent) {
    VeskUtil::setValueToUserDefault("SAVED_KEY_I", 3, 0);
    VeskUtil::setValueToUserDefault("SAVED_KEY_S", "x", 1);
    VeskUtil::setValueToUserDefault("SAVED_KEY_L", Array{"a"}, 2);
    VeskUtil::setValueToUserDefault("SAVED_KEY_D", Dict{{"a", 1}}, 3);
    VeskUtil::removeValueFromUserDefault("SAVED_KEY_I", 0);
    VeskUtil::removeValueFromUserDefault("SAVED_KEY_S", 1);
    VeskUtil::removeValueFromUserDefault("SAVED_KEY_L", 2);
    VeskUtil::removeValueFromUserDefault("SAVED_KEY_D", 3);
    // Removing leaves a marker instead of deleting the key: the integer reads -1 rather than the
    // fallback 0 given here, and the list is an empty string rather than "(none)".
    EXPECT_EQ(store().getInt("SAVED_KEY_I", 0), -1);
    EXPECT_EQ(store().getString("SAVED_KEY_L", "(none)"), "");
    EXPECT_TRUE(VeskUtil::getValueFromUserDetaul("SAVED_KEY_I", 0).isNull());
    EXPECT_TRUE(VeskUtil::getValueFromUserDetaul("SAVED_KEY_S", 1).isNull());
    EXPECT_EQ(VeskUtil::getValueFromUserDetaul("SAVED_KEY_L", 2), Value(Array{}));
    EXPECT_TRUE(VeskUtil::getValueFromUserDetaul("SAVED_KEY_D", 3).isNull());
}

TEST_F(SavedValue, EveryWriteIsInTheFileWhenItReturns) {
    VeskUtil::setValueToUserDefault("SAVED_KEY_I", 7, 0);
    VeskUtil::setValueToUserDefault("SAVED_KEY_L", Array{"1_2"}, 2);
    std::string path = store().path();
    // Closing and reopening the store at the same path makes the reads below depend on what
    // reached the file.
    store().close();
    ASSERT_TRUE(store().open(path));
    EXPECT_EQ(VeskUtil::getIntValueUserDefault("SAVED_KEY_I"), 7);
    EXPECT_EQ(VeskUtil::getValueFromUserDetaul("SAVED_KEY_L", 2), Value(Array{"1_2"}));
}

// A root layer that only counts the failure notices; the other calls do nothing.
struct CountingRoot : VeskRootLayer {
    void lockScreen() override {}
    void unLockScreen() override {}
    void showSaveFailure() override { ++failuresShown; }
    void showOnTop(engine::Ref<engine::Node>) override {}
    int failuresShown = 0;
};

// The saves of one action wait for their batch and go in one commit; a batch that cannot be
// kept (here the store closes under it) tells the player, once.
TEST_F(SavedValue, ASaveBatchCommitsOnceAndAFailedOneTellsThePlayer) {
    CountingRoot root;
    VeskGlobalData::sharedManager()->rootLayer = &root;
    int commits = store().commitCount();
    {
        // The batch ends when it goes out of scope, so the inner braces decide when the commit
        // happens.
        VeskUtil::SaveBatch batch;
        VeskUtil::setValueToUserDefault("SAVED_KEY_I", 7, 0);
        VeskUtil::setValueToUserDefault("SAVED_KEY_L", Array{"1_2"}, 2);
        // Values written inside an open batch can be read at once, though nothing has been
        // committed yet.
        EXPECT_EQ(VeskUtil::getIntValueUserDefault("SAVED_KEY_I"), 7);
        EXPECT_EQ(store().commitCount(), commits);
    }
    EXPECT_EQ(store().commitCount(), commits + 1);
    EXPECT_EQ(root.failuresShown, 0);
    std::string path = store().path();
    {
        VeskUtil::SaveBatch batch;
        VeskUtil::setValueToUserDefault("SAVED_KEY_I", 8, 0);
        // Closing the store drops the uncommitted 8. The reopened store knows nothing of this
        // batch, so its end fails at the closing brace and the 7 of the first batch is what
        // remains.
        store().close();
        EXPECT_TRUE(store().open(path));
    }
    EXPECT_EQ(root.failuresShown, 1);
    EXPECT_EQ(VeskUtil::getIntValueUserDefault("SAVED_KEY_I"), 7);
    {
        // Ended early, a batch says whether it was kept, and ends once.
        VeskUtil::SaveBatch batch;
        VeskUtil::setValueToUserDefault("SAVED_KEY_I", 9, 0);
        EXPECT_TRUE(batch.end());
        EXPECT_FALSE(batch.end());
    }
    {
        VeskUtil::SaveBatch batch;
        store().close();
        EXPECT_TRUE(store().open(path));
        // This batch lost its store as well, so ending it by hand reports the failure through the
        // result.
        EXPECT_FALSE(batch.end());
    }
    // The 9 was committed by the batch ended by hand, and the failed batch after it wrote nothing.
    EXPECT_EQ(VeskUtil::getIntValueUserDefault("SAVED_KEY_I"), 9);
    // root is a local object, so the singleton must let go of it before the test returns. The flag
    // is reset too, or this test's failure would carry over into later tests.
    VeskGlobalData::sharedManager()->rootLayer = nullptr;
    VeskGlobalData::sharedManager()->saveFailureShown = false;
}

// A number the game did not write (negative, or a text where a number belongs) reads as absent
// and is said once in the log; the -1 of a removed number is read in silence.
TEST_F(SavedValue, UnusableSavedNumbersReadAsAbsentAndAreLoggedOnce) {
    struct Case {
        const char* key;
        bool asText;
        int number;
        bool logs;
    };
    for (Case c : {Case{"SAVED_KEY_NEG", false, -5, true}, Case{"SAVED_KEY_TXT", true, 0, true},
                   Case{"SAVED_KEY_GONE", false, -1, false}}) {
        // The values go straight into the store, past the checks that VeskUtil makes when writing.
        if (c.asText)
            store().setString(c.key, "12");
        else
            store().setInt(c.key, c.number);
        engine::Log::takeRecent();
        EXPECT_TRUE(VeskUtil::getValueFromUserDetaul(c.key, 0).isNull()) << c.key;
        // This is the second read of the same bad value, and the count below still allows only one
        // line for both.
        EXPECT_EQ(VeskUtil::getIntValueUserDefault(c.key), 0) << c.key;
        std::size_t lines = 0;
        // Only lines that name the key are counted, so unrelated log lines do not matter.
        for (const std::string& line : engine::Log::takeRecent())
            lines += line.find(c.key) != std::string::npos;
        EXPECT_EQ(lines, c.logs ? 1u : 0u) << c.key;
    }
}

TEST_F(SavedValue, SavedTimesThatAreNotTimesReadAsTheirLeadingNumberAndAreLoggedOnce) {
    struct Case {
        const char* text;
        uint32_t time;
        bool logs;
    };
    // Times are stored as text. "12abc" gives its leading 12 but is still logged, and 99999999999
    // is beyond 32 bits and gives 0 instead of a wrapped number. An empty text and "0" are both a
    // silent 0.
    for (Case c : {Case{"1700000000", 1700000000, false}, Case{"", 0, false}, Case{"0", 0, false},
                   Case{"-5", 0, true}, Case{"abc", 0, true}, Case{"12abc", 12, true},
                   Case{"99999999999", 0, true}}) {
        // Each text gets a key of its own, so logging once is judged afresh for every case.
        std::string key = std::string("SAVED_KEY_T") + c.text;
        store().setString(key, c.text);
        engine::Log::takeRecent();
        EXPECT_EQ(VeskUtil::getTimeValueUserDefault(key), c.time) << c.text;
        EXPECT_EQ(VeskUtil::getTimeValueUserDefault(key), c.time) << c.text;
        EXPECT_EQ(engine::Log::takeRecent().size(), c.logs ? 1u : 0u) << c.text;
    }
    EXPECT_EQ(VeskUtil::getTimeValueUserDefault("SAVED_KEY_NEVER"), 0u);
}

TEST_F(SavedValue, SumsOfSavedCountersStopAtTheEndsOfTheRange) {
    EXPECT_EQ(VeskUtil::addSaturated(2147483647, 1), 2147483647);
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, which
    // would give the plain literal a wider type.
    EXPECT_EQ(VeskUtil::addSaturated(-2147483647 - 1, -1), -2147483647 - 1);
    EXPECT_EQ(VeskUtil::addSaturated(41, 1), 42);
}

TEST_F(SavedValue, AValueOfTheWrongKindIsNotWritten) {
    VeskUtil::setValueToUserDefault("SAVED_KEY_I", 3, 0);
    // Neither a string under the integer encoding nor the unknown encoding 7 may replace the 3
    // already stored.
    VeskUtil::setValueToUserDefault("SAVED_KEY_I", "3", 0);
    VeskUtil::setValueToUserDefault("SAVED_KEY_I", 3, 7);
    EXPECT_EQ(VeskUtil::getIntValueUserDefault("SAVED_KEY_I"), 3);
    EXPECT_TRUE(logged("SAVED_KEY_I"));
    // A list is not refused as a whole: the 5, which is not a string, is left out and its
    // neighbours are kept.
    VeskUtil::setValueToUserDefault("SAVED_KEY_L", Array{"a", 5, "b"}, 2);
    EXPECT_EQ(store().getString("SAVED_KEY_L", ""), "a@b@");
}

TEST_F(SavedValue, BrokenStoredDictionariesKeepWhatCanBeRead) {
    // An unknown type letter such as X is read as a string, and an entry without == is skipped
    // while the ones around it are kept. When no entry can be read the result is null, not an
    // empty dictionary. An integer entry without digits gives 0.
    const std::pair<std::string, Value> cases[] = {
        {"k==X_abc+", Dict{{"k", "abc"}}},
        {"k==S_abc+garbage+n==I_7+", Dict{{"k", "abc"}, {"n", 7}}},
        {"garbage", Value()},
        {"+", Value()},
        {"n==I_oops+", Dict{{"n", 0}}},
    };
    for (const auto& [text, expected] : cases) {
        store().setString("SAVED_KEY_D", text);
        EXPECT_EQ(VeskUtil::getValueFromUserDetaul("SAVED_KEY_D", 3), expected) << text;
    }
}

TEST_F(SavedValue, AnIntegerKeyHoldingTextReadsAsAbsent) {
    // The text is not converted, even though "12" would read as a number.
    store().setString("SAVED_KEY_I", "12");
    EXPECT_TRUE(VeskUtil::getValueFromUserDetaul("SAVED_KEY_I", 0).isNull());
}

}  // namespace
