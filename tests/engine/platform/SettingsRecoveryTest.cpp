#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<fs::path> asideFiles(const fs::path& folder) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
            found.push_back(entry.path());
    return found;
}

// A real store with enough in it to span many pages, closed so everything is in the main file.
std::string storeBytes(const std::string& path) {
    engine::SettingsStore store;
    EXPECT_TRUE(store.open(path));
    for (int i = 0; i < 400; ++i)
        store.setString("key" + std::to_string(i), std::string(200, 'x'));
    store.close();
    std::string bytes = readFile(path);
    fs::remove(path);
    return bytes;
}

// A healthy SQLite file that belongs to some other program.
std::string otherDatabase(const std::string& path) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(
        sqlite3_exec(db, "CREATE TABLE notes(id INTEGER, body TEXT)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    std::string bytes = readFile(path);
    fs::remove(path);
    return bytes;
}

struct Unreadable {
    const char* name;
    std::string (*bytes)(const std::string& scratch);
};

void PrintTo(const Unreadable& file, std::ostream* out) {
    *out << file.name;
}

class SettingsRecoveryTest : public ::testing::TestWithParam<Unreadable> {
protected:
    void SetUp() override {
        engine::Log::setQuiet(true);
        engine::Log::takeRecent();
    }
    TempFolder folder;
    std::string path = folder.file("settings.sqlite");
};

TEST_P(SettingsRecoveryTest, UnreadableFileIsKeptAsideAndAFreshStoreStarts) {
    std::string original = GetParam().bytes(folder.file("scratch.sqlite"));
    writeFile(path, original);

    engine::SettingsStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("after", 1);
    EXPECT_EQ(store.getInt("after", 0), 1);
    EXPECT_TRUE(store.getString("key1", "gone").starts_with("gone"));

    std::vector<fs::path> aside = asideFiles(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readFile(aside[0]) == original) << "the old file was changed";
    std::vector<std::string> lines = engine::Log::takeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];

    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("after", 0), 1);
    EXPECT_EQ(asideFiles(folder.path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsRecoveryTest,
    ::testing::Values(
        Unreadable{"Garbage",
                   [](const std::string&) { return std::string(5000, '\x5a') + "not a store"; }},
        Unreadable{"PlainText",
                   [](const std::string&) { return std::string("SAVED_KEY_CURRENT_MONEY=100\n"); }},
        Unreadable{"Truncated",
                   [](const std::string& scratch) {
                       std::string bytes = storeBytes(scratch);
                       return bytes.substr(0, bytes.size() / 2);
                   }},
        Unreadable{"HeaderOnly",
                   [](const std::string& scratch) { return storeBytes(scratch).substr(0, 100); }},
        Unreadable{"OtherSchema", otherDatabase}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsStoreOpen, MakesTheMissingFolderAndUsesWal) {
    TempFolder folder;
    std::string path = folder.file("a/b/settings.sqlite");
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.path(), path);
    store.setInt("k", 1);
    // Byte 18 of the header is the file format's write version: 2 means write-ahead log.
    EXPECT_EQ(readFile(path).at(18), 2);
}

TEST(SettingsStoreOpen, UnwritableFolderFailsWithoutDamage) {
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    TempFolder folder;
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    engine::SettingsStore store;
    EXPECT_FALSE(store.open(folder.file("settings.sqlite")));
    EXPECT_FALSE(store.isOpen());
    fs::permissions(folder.path(), fs::perms::owner_all);
}

// Journal files beside an unreadable file are its own: they go aside with it, untouched.
TEST(SettingsStoreOpen, JournalsGoAsideWithTheUnreadableFile) {
    engine::Log::setQuiet(true);
    TempFolder folder;
    std::string path = folder.file("settings.sqlite");
    writeFile(path, "not a store");
    writeFile(path + "-journal", "old journal");
    writeFile(path + "-wal", "old log");
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(path));
    std::vector<fs::path> aside = asideFiles(folder.path());
    ASSERT_EQ(aside.size(), 3u);
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(readFile(aside[0]), "not a store");
    EXPECT_EQ(readFile(aside[0].string() + "-journal"), "old journal");
    EXPECT_EQ(readFile(aside[0].string() + "-wal"), "old log");
}

TEST(SettingsStoreOpen, AFolderOrNoNameIsNoStoreAndIsLeftAlone) {
    engine::Log::setQuiet(true);
    engine::Log::takeRecent();
    TempFolder folder;
    fs::create_directory(folder.file("saves"));
    writeFile(folder.file("saves/mine.txt"), "keep me");
    engine::SettingsStore store;
    EXPECT_FALSE(store.open(folder.file("saves")));
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(readFile(folder.file("saves/mine.txt")), "keep me");
    EXPECT_TRUE(asideFiles(folder.path()).empty());
    EXPECT_FALSE(store.open(""));
    EXPECT_EQ(engine::Log::takeRecent().size(), 2u);
}

// A store whose table went away under it reads defaults and says so, rather than failing quietly.
TEST(SettingsStoreRead, AFailedReadGivesTheDefaultAndALogLine) {
    engine::Log::setQuiet(true);
    TempFolder folder;
    std::string path = folder.file("settings.sqlite");
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("n", 4);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "DROP TABLE entries", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    engine::Log::takeRecent();
    EXPECT_EQ(store.getInt("n", -1), -1);
    EXPECT_EQ(store.getString("s", "none"), "none");
    std::vector<std::string> lines = engine::Log::takeRecent();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("read of n failed"), std::string::npos) << lines[0];
}

TEST(SettingsStoreDefaultPath, FollowsXdgDataHomeElseHome) {
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(engine::SettingsStore::defaultPath("tenkoro"), "/data/xdg/tenkoro/settings.sqlite");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(engine::SettingsStore::defaultPath("tenkoro"),
              "/home/player/.local/share/tenkoro/settings.sqlite");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(engine::SettingsStore::defaultPath("othergame"),
              "/home/player/.local/share/othergame/settings.sqlite");
    setenv("HOME", savedHome.c_str(), 1);
    if (!savedXdg.empty())
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

// A child writes in a loop and reports each write that returned; it is killed mid-loop, several
// times over. Every reported write must be there afterwards and the file must open as it is.
TEST(SettingsStoreDurability, WritesThatReturnedSurviveSigkill) {
    TempFolder folder;
    std::string path = folder.file("settings.sqlite");
    int next = 0;
    for (int round = 0; round < 3; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            engine::SettingsStore store;
            if (!store.open(path))
                _exit(1);
            for (int i = next;; ++i) {
                store.setString("k" + std::to_string(i), "value " + std::to_string(i));
                store.setInt("last", i);
                if (write(pipeFds[1], &i, sizeof i) != sizeof i)
                    _exit(1);
            }
        }
        close(pipeFds[1]);
        int reported = -1, value = 0;
        while (reported < next + 200 && read(pipeFds[0], &value, sizeof value) == sizeof value)
            reported = value;
        kill(child, SIGKILL);
        while (read(pipeFds[0], &value, sizeof value) == sizeof value)
            reported = value;
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

        engine::SettingsStore store;
        ASSERT_TRUE(store.open(path));
        EXPECT_TRUE(asideFiles(folder.path()).empty()) << "the store was damaged";
        EXPECT_GE(store.getInt("last", -1), reported);
        for (int i = 0; i <= reported; ++i)
            ASSERT_EQ(store.getString("k" + std::to_string(i), ""), "value " + std::to_string(i))
                << "write " << i << " of round " << round << " was lost";
        next = reported + 1;
    }
}

}  // namespace
