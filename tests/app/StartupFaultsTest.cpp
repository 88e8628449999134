#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "app/AppRuntime.h"
#include "app/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/platform/AppConfig.h"
#include "engine/platform/SettingsStore.h"
#include "tests/app/TenkoroProcess.h"

// The game's start and its saves when the machine or the install gets in the way: a file-size
// limit, too few file handles, a second copy of the game, content tables that cannot be read,
// configuration values that are no web address.
namespace {

namespace fs = std::filesystem;

class StartupFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("tenkoro_startup_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string file(const std::string& name) const { return (folder_ / name).string(); }

    // A save a first game has written and left, closed as a quit leaves it.
    std::string playedSave() {
        std::string save = file("settings.sqlite");
        TenkoroProcess game(save);
        game.send("wait 2");
        game.send("quit");
        EXPECT_EQ(game.finish(), 0);
        return save;
    }

    // The lines of a run of the program that does nothing but start and quit.
    static std::string startOnly(TenkoroProcess& game, int& code) {
        game.send("quit");
        std::string out = game.readAll();
        code = game.finish();
        return out;
    }

    fs::path folder_;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int occurrences(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

int lineCount(const std::string& text) {
    return occurrences(text, "\n");
}

void limit(int resource, rlim_t value) {
    rlimit bound{value, value};
    setrlimit(resource, &bound);
}

// The first free file handle in this process: a limit there lets the program open nothing more.
rlim_t firstFreeHandle() {
    int fd = dup(0);
    close(fd);
    return static_cast<rlim_t>(fd);
}

// Writes that meet the file-size limit fail like those on a full disk: the player is told once
// and the game plays on, instead of being ended by the signal such a write raises.
TEST_F(StartupFaultsTest, AWriteOverTheFileSizeLimitIsToldOnceAndTheGameRunsOn) {
    std::string save = playedSave();
    // The store's shared memory needs 32 KiB; its log may grow a little beyond that.
    TenkoroProcess game(save, {}, true, [] { limit(RLIMIT_FSIZE, 36 * 1024); });
    game.send("wait 2");
    // Each restored purchase writes the card count: the log soon reaches the limit.
    for (int i = 0; i < 12; ++i) {
        game.send("native InAppPurchase_RecoverPurchase magic_card_10 0");
        game.send("wait 1");
    }
    game.send("wait 3");
    game.send("dump");
    game.send("quit");
    std::string out = game.readAll();
    EXPECT_EQ(game.finish(), 0) << "-25: ended by the file-size signal";
    EXPECT_GE(occurrences(out, "write of SAVED_KEY_BOOST_ITEM failed"), 1) << out.substr(0, 2000);
    EXPECT_EQ(occurrences(out, "\"セーブできません\""), 1) << "the player is told once";
}

// The sanitizers' runtime needs free file handles of its own to check memory: under them the
// handle limit is left to the store's own test.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer);
#else
constexpr bool kSanitized = false;
#endif

struct HandleLimit {
    const char* name;
    int resource;
    bool handles;  // the limit is on handles, at the first free one plus extra
    rlim_t value;
};

// A save the machine cannot open now (no room to grow a file, as on a full disk, or no file
// handle left) stays exactly as it was, and the start is refused with one line saying why.
TEST_F(StartupFaultsTest, ASaveTheMachineCannotOpenIsRefusedAndLeftAsItIs) {
    std::string save = playedSave();
    std::string before = readFile(save);
    const HandleLimit limits[] = {
        {"no room to grow a file", RLIMIT_FSIZE, false, 0},
        {"three file handles to spare", RLIMIT_NOFILE, true, 3},
    };
    for (const HandleLimit& c : limits) {
        if (c.handles && kSanitized)
            continue;
        TenkoroProcess game(save, {}, true, [&c] {
            limit(c.resource, c.handles ? firstFreeHandle() + c.value : c.value);
        });
        int code = 0;
        std::string out = startOnly(game, code);
        EXPECT_EQ(code, 1) << c.name << ": " << out;
        EXPECT_EQ(lineCount(out), 1) << c.name << ": " << out;
        EXPECT_NE(out.find(save + " cannot be opened ("), std::string::npos) << c.name << out;
        EXPECT_TRUE(readFile(save) == before) << c.name << ": the save was changed";
        for (const auto& entry : fs::directory_iterator(folder_))
            EXPECT_EQ(entry.path().string().find(".unreadable-"), std::string::npos)
                << c.name << ": moved aside as " << entry.path();
    }
    TenkoroProcess game(save);
    game.send("store get SAVED_KEY_CURRENT_MONEY");
    EXPECT_EQ(game.readLine(), "SAVED_KEY_CURRENT_MONEY=100");
}

// The first copy of the game holds its save for as long as it runs, restarts included; a second
// copy on the same save says so in one line and stops before touching it.
TEST_F(StartupFaultsTest, ASecondCopyOnTheSameSaveRefusesToStart) {
    std::string save = playedSave();
    TenkoroProcess first(save);
    first.send("store get SAVED_KEY_CURRENT_MONEY");
    ASSERT_EQ(first.readLine(), "SAVED_KEY_CURRENT_MONEY=100");
    for (const char* moment : {"running", "after a restart"}) {
        std::string before = readFile(save) + readFile(save + "-wal");
        TenkoroProcess second(save, {}, true);
        int code = 0;
        std::string out = startOnly(second, code);
        EXPECT_EQ(code, 1) << moment << ": " << out;
        EXPECT_EQ(lineCount(out), 1) << moment << ": " << out;
        EXPECT_NE(out.find("another copy of the game is playing on the saved game at " + save),
                  std::string::npos)
            << moment << ": " << out;
        EXPECT_TRUE(readFile(save) + readFile(save + "-wal") == before) << moment;
        first.send("restart");
        first.send("store set MONEY_CHECK int 7");
        EXPECT_EQ(first.readLine(), "MONEY_CHECK=7") << moment;
    }
    first.send("quit");
    EXPECT_EQ(first.finish(), 0);
    TenkoroProcess again(save);
    again.send("store get MONEY_CHECK");
    EXPECT_EQ(again.readLine(), "MONEY_CHECK=7") << "the save is free once the first copy quits";
}

// Runs start() of an in-process runtime; returns what it printed on stderr.
std::string startFails(const Options& options) {
    engine::Log::setQuiet(true);
    AppRuntime runtime(options);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(runtime.start());
    std::string err = testing::internal::GetCapturedStderr();
    engine::Log::setQuiet(false);
    return err;
}

Options headless(const std::string& save) {
    Options o;
    o.headless = true;
    o.size = {320, 568};
    o.savePath = save;
    o.time = 1700000000;
    return o;
}

// Without its content tables whole the game would judge the saved floor against nothing and
// drop it: the start stops with one line naming the table, and the save is not even opened.
TEST_F(StartupFaultsTest, AnEmptyOrMissingContentTableStopsTheStartAndLeavesTheSave) {
    std::string save = playedSave();
    std::string before = readFile(save);
    fs::create_directories(file("assets/csv"));
    std::ofstream(file("assets/csv/character_master.csv")) << "\n";
    Options o = headless(save);
    o.assetsDir = file("assets");
    std::string err = startFails(o);
    EXPECT_EQ(lineCount(err), 1) << err;
    EXPECT_NE(err.find("csv/character_master.csv is missing, unreadable or empty"),
              std::string::npos)
        << err;
    EXPECT_TRUE(readFile(save) == before);
    EXPECT_FALSE(fs::exists(save + "-wal"));
}

// A restart is a new start: a table that went missing meanwhile stops it in the same way, and
// the driver's run ends there with the save as it was.
TEST_F(StartupFaultsTest, ARestartWithoutTheContentTablesStopsTheRun) {
    Options o = headless(file("save.sqlite"));
    o.assetsDir = file("assets");
    AppRuntime runtime(o);
    ASSERT_TRUE(runtime.start());
    runtime.launch();
    std::vector<engine::SettingsStore::Entry> before = engine::SettingsStore::shared().dump();
    fs::create_directories(file("assets/csv"));
    std::ofstream(file("assets/csv/material_master.csv")).flush();
    HeadlessDriver driver(runtime);
    std::istringstream script("restart\nframes 10\n");
    testing::internal::CaptureStderr();
    int code = driver.run(script);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_NE(err.find("csv/material_master.csv is missing, unreadable or empty"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("error: line 1: the game could not start again"), std::string::npos) << err;
    EXPECT_EQ(engine::SettingsStore::shared().dump(), before);
}

// Values that become addresses reach the web view and the link opener: one that is not an http
// or https address stops the start with a line naming it.
TEST_F(StartupFaultsTest, AConfigurationAddressThatIsNoWebLinkStopsTheStart) {
    const char* values[] = {"web.host = file:///etc", "share.link = javascript:alert(1)",
                            "store.promo_link_3 = \xEF\xBB\xBF javascript:x",
                            "store.review_link = //evil.example/app"};
    for (const char* line : values) {
        std::ofstream(file("mine.conf")) << line << "\n";
        Options o = headless(file("save.sqlite"));
        o.configPath = file("mine.conf");
        std::string err = startFails(o);
        std::string key = std::string(line).substr(0, std::string(line).find(' '));
        EXPECT_NE(err.find("the configuration value " + key), std::string::npos) << err;
        EXPECT_NE(err.find("is not an http or https address"), std::string::npos) << err;
        EXPECT_FALSE(fs::exists(file("save.sqlite"))) << line;
    }
    engine::AppConfig::shared().clear();
}

// A relative --config is the player's file in the working folder, not one among the assets.
TEST_F(StartupFaultsTest, ARelativeConfigFileIsReadFromTheWorkingFolder) {
    fs::create_directories(file("work/config"));
    std::ofstream(file("work/config/tenkoro.conf")) << "web.host = https://mine.example\n";
    fs::path was = fs::current_path();
    fs::current_path(file("work"));
    {
        Options o = headless(file("save.sqlite"));
        o.configPath = "config/tenkoro.conf";
        AppRuntime runtime(o);
        ASSERT_TRUE(runtime.start());
        EXPECT_EQ(engine::AppConfig::shared().get("web.host"), "https://mine.example");
    }
    fs::current_path(was);
    engine::AppConfig::shared().clear();
}

}  // namespace
