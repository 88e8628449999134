/*
 * Checks how files of key = value lines are read: which lines count, how spaces are trimmed, how a
 * second file lies over the first, and that the shipped file is complete. Tests write small files
 * to a temporary folder, load them into one config object and compare its values. SetUp empties
 * the log because the tests also count the lines that loading writes.
 */
#include "engine/platform/AppConfig.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

class AppConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::setQuiet(true);
        engine::Log::takeRecent();
    }
    std::string write(const std::string& name, const std::string& text) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller loads the file.
        std::ofstream(folder.file(name)) << text;
        return folder.file(name);
    }
    TempFolder folder;
    engine::AppConfig config;
};

TEST_F(AppConfigTest, ReadsKeyValueLinesAndSkipsTheRest) {
    // Of these eight lines the comment and the blank one are passed over silently, four set a
    // value, and the last two are logged: one has no equals sign, the other a space and an
    // exclamation mark in its key.
    std::string path = write("a.conf",
                             "# comment\n"
                             "\n"
                             "  ads.publisher_id =  10001  \r\n"
                             "web.host=http://h:1/a?b=c==d\n"
                             "empty.value =\n"
                             "store-link_2 = market://x\n"
                             "no equals sign\n"
                             "bad key! = 3\n");
    ASSERT_TRUE(config.load(path));
    EXPECT_EQ(config.get("ads.publisher_id"), "10001");
    // The line is split at its first equals sign, so those inside the value stay.
    EXPECT_EQ(config.get("web.host"), "http://h:1/a?b=c==d");
    EXPECT_TRUE(config.has("empty.value"));
    // The fallback is for missing keys only; a key with nothing after the sign gives an empty
    // value.
    EXPECT_EQ(config.get("empty.value", "x"), "");
    EXPECT_EQ(config.get("missing", "fallback"), "fallback");
    EXPECT_EQ(config.get("store-link_2"), "market://x");
    EXPECT_EQ(config.values().size(), 4u);
    EXPECT_EQ(engine::Log::takeRecent().size(), 2u) << "one line for each line skipped";
}

TEST_F(AppConfigTest, LaterFileOverridesSingleKeys) {
    ASSERT_TRUE(config.load(write("a.conf", "a = 1\nb = 2\n")));
    ASSERT_TRUE(config.load(write("b.conf", "b = 3\n")));
    EXPECT_EQ(config.get("a"), "1");
    EXPECT_EQ(config.get("b"), "3");
    // A file that cannot be loaded gives false and leaves the values read earlier in place.
    EXPECT_FALSE(config.load(folder.file("nowhere.conf")));
    EXPECT_EQ(config.get("a"), "1");
}

// The shipped file gives every value the game asks for, and no web server: the builds we ship
// have none, so the game asks nothing of an address that answers no one.
TEST_F(AppConfigTest, ShippedFileHasEveryValueAndNoWebServer) {
    engine::FileUtils::setSearchPaths({TENKORO_CONFIG_SOURCE_DIR "/.."});
    ASSERT_TRUE(config.load("config/tenkoro.conf"));
    for (const char* key :
         {"ads.publisher_id", "ads.media_id", "ads.banner_spot_id", "ads.fullscreen_a_spot_id",
          "ads.fullscreen_b_spot_id", "store.review_link", "share.link", "store.promo_link_1",
          "store.promo_link_5"})
        EXPECT_FALSE(config.get(key).empty()) << key;
    EXPECT_EQ(config.get("web.host", "<absent>"), "");
    // Every address the game hands out is on https.
    for (const char* key : {"store.review_link", "share.link", "store.promo_link_1"})
        EXPECT_TRUE(config.get(key).starts_with("https://")) << key;
    // Lines that cannot be read are logged, so an empty log shows that the shipped file has none.
    EXPECT_TRUE(engine::Log::takeRecent().empty());
}

}  // namespace
