/*
 * Checks what a working SettingsStore gives back: integers, strings and keys of any text, one
 * value per key, and the caller's default where there is nothing to read. The fixture opens a
 * store in a temporary folder before each test. Tests of lasting values write, call reopen and
 * then read, so that the answers come from the file.
 */
#include "engine/platform/SettingsStore.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/TempFolder.h"

namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(store.open(path)); }
    // Closing first drops the connection that made the writes. The ASSERT leaves only this helper
    // when it fails, not the calling test.
    void reopen() {
        store.close();
        ASSERT_TRUE(store.open(path));
    }

    TempFolder folder;
    // Built from folder and used by store, so the three members keep this order. It also destroys
    // the store before its folder is removed.
    std::string path = folder.file("save/settings.sqlite");
    engine::SettingsStore store;
};

TEST_F(SettingsStoreTest, IntegersSurviveReopen) {
    // Both ends of the int range are included. Each value gets its own key, such as "n-5", and the
    // default 12345 is not among them, so a lost value shows.
    const int values[] = {0, -1, -5, 7, 100, 2147483647, -2147483647 - 1};
    for (int v : values)
        store.setInt("n" + std::to_string(v), v);
    reopen();
    for (int v : values)
        EXPECT_EQ(store.getInt("n" + std::to_string(v), 12345), v) << v;
}

TEST_F(SettingsStoreTest, StringsSurviveReopenByteForByte) {
    const std::string values[] = {"",
                                  "人事力",
                                  "12_3@7_1@",
                                  "k==S_abc+n==I_7+",
                                  "it's \"quoted\"",
                                  "'; DROP TABLE entries; --",
                                  std::string("nul\0inside", 10),
                                  "line\nbreak"};
    int i = 0;
    // The value with a zero byte was built with its length, 10, since a plain literal would end
    // after "nul". Losing bytes after the zero would fail the comparison.
    for (const std::string& v : values)
        store.setString("s" + std::to_string(i++), v);
    reopen();
    i = 0;
    for (const std::string& v : values)
        EXPECT_EQ(store.getString("s" + std::to_string(i++), "?"), v);
}

TEST_F(SettingsStoreTest, AnyTextIsAKey) {
    const std::string keys[] = {"SAVED_KEY_CURRENT_MONEY",
                                "",
                                "日本語のキー",
                                "a' OR '1'='1",
                                "\"; DELETE FROM entries; --",
                                "key with spaces"};
    int i = 0;
    for (const std::string& k : keys)
        store.setInt(k, i++);
    reopen();
    i = 0;
    for (const std::string& k : keys)
        EXPECT_EQ(store.getInt(k, -99), i++) << k;
    // Six keys and six entries: no two keys were merged, and no key's text ran as SQL.
    EXPECT_EQ(store.dump().size(), std::size(keys));
}

TEST_F(SettingsStoreTest, MissingKeysGiveTheDefault) {
    EXPECT_EQ(store.getInt("never", -1), -1);
    EXPECT_EQ(store.getString("never", "fallback"), "fallback");
}

// A key holds one value of one kind: the last write decides, and reading it as the other kind
// gives the caller's default just as a missing key does.
TEST_F(SettingsStoreTest, KeyReadAsTheOtherKindGivesTheDefault) {
    store.setInt("k", 7);
    EXPECT_EQ(store.getString("k", "none"), "none");
    store.setString("k", "7");
    EXPECT_EQ(store.getInt("k", -1), -1);
    EXPECT_EQ(store.getString("k", "none"), "7");
    store.setInt("k", 3);
    EXPECT_EQ(store.getInt("k", -1), 3);
    EXPECT_EQ(store.getString("k", "none"), "none");
}

TEST_F(SettingsStoreTest, DumpListsEveryKeyAndOneKeyReadsAlone) {
    store.setInt("b", 7);
    store.setString("a", "text");
    store.setInt("b", 8);
    using Entry = engine::SettingsStore::Entry;
    // Key "b" was written first and twice, yet "a" leads and "b" appears once with its last value.
    // The flag is true for an integer, and the field of the other kind stays 0 or empty.
    EXPECT_EQ(store.dump(), (std::vector<Entry>{{"a", false, 0, "text"}, {"b", true, 8, ""}}));
    EXPECT_EQ(store.entry("a"), (Entry{"a", false, 0, "text"}));
    EXPECT_EQ(store.entry("b"), (Entry{"b", true, 8, ""}));
    EXPECT_EQ(store.entry("c"), std::nullopt);
}

TEST_F(SettingsStoreTest, ClosedStoreReadsDefaultsAndDropsWrites) {
    store.close();
    EXPECT_FALSE(store.isOpen());
    store.setInt("k", 1);
    EXPECT_EQ(store.getInt("k", -1), -1);
    EXPECT_TRUE(store.dump().empty());
}

}  // namespace
