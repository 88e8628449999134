#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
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

// Goes by name alone, so journals set aside are found too. Directory order is unspecified: a
// caller that needs an order must sort the result.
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
    // 400 values of 200 bytes are 80,000 bytes of text, so a file cut in half is sure to have lost
    // data.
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
    // Creating a table makes SQLite write a real header and schema; a database that is only opened
    // and closed leaves no content. The result is sound and differs from a store in its schema
    // alone.
    EXPECT_EQ(
        sqlite3_exec(db, "CREATE TABLE notes(id INTEGER, body TEXT)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    std::string bytes = readFile(path);
    fs::remove(path);
    return bytes;
}

// A label and the way to make one unreadable file's bytes. The scratch path is for cases that must
// build a database first. The member is a plain function pointer, so a lambda given for it may
// capture nothing.
struct Unreadable {
    const char* name;
    std::string (*bytes)(const std::string& scratch);
};

// GoogleTest finds this by argument-dependent lookup and prints the label in a failure, in place
// of the raw bytes of two pointers.
void PrintTo(const Unreadable& file, std::ostream* out) {
    *out << file.name;
}

class SettingsRecoveryTest : public ::testing::TestWithParam<Unreadable> {
protected:
    void SetUp() override {
        engine::Log::setQuiet(true);
        engine::Log::takeRecent();
    }
    // Must stay above path, whose initialiser calls folder.file: members are constructed in the
    // order they are declared.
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
    // storeBytes did write key1, so this also shows that the fresh store took nothing over from
    // the Truncated file.
    EXPECT_TRUE(store.getString("key1", "gone").starts_with("gone"));

    std::vector<fs::path> aside = asideFiles(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    // Compared inside EXPECT_TRUE, so a failure prints the short message and not thousands of
    // binary bytes.
    EXPECT_TRUE(readFile(aside[0]) == original) << "the old file was changed";
    std::vector<std::string> lines = engine::Log::takeRecent();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];

    // The second open finds a store it can read: the value is still there and the count of files
    // set aside stays at one.
    store.close();
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("after", 0), 1);
    EXPECT_EQ(asideFiles(folder.path()).size(), 1u);
}

// The last argument names each case after its label. GoogleTest accepts only letters, digits and
// underscores there, and each label must be unique.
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
                       // The front of the file, with SQLite's header, survives the cut, so the
                       // damage lies further in. HeaderOnly goes on to keep just the 100 bytes of
                       // that header.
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

// Runs body as a player who does not own the files (root is bound by no permission): in a
// child with the identity of "nobody" when the test runs as root. Returns body's result.
int asPlayer(const std::function<int()>& body) {
    // Body answers with a number because an EXPECT that failed in the child would be lost with it.
    // The number must fit 0 to 255 and should avoid 98, a child ended by a signal, and 99, a
    // failed change of identity.
    if (geteuid() != 0)
        return body();
    pid_t child = fork();
    if (child == 0) {
        // The group goes first: once setuid has given up root, setgid would be refused.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(99);
        // _exit skips the exit handlers and the flush of output buffers copied from the parent,
        // which could print the same text twice.
        _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

struct Unwritable {
    const char* name;
    fs::perms mode;
    bool needsOtherOwner;  // the file is writable by its owner, and the player is someone else
};

// A store we may read but not write, or not open at all, is a game with the wrong permissions:
// the open fails with one line naming the file, and nothing is moved or changed.
TEST(SettingsStoreOpen, AStoreWeMayNotWriteIsRefusedAndLeftAsItIs) {
    const Unwritable cases[] = {
        {"read-only", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
         false},
        {"another user's", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read,
         true},
        {"no access", fs::perms::none, false},
    };
    engine::Log::setQuiet(true);
    for (const Unwritable& c : cases) {
        // Without root the test owns the file and could write it, so the case would not test a
        // refusal.
        if (c.needsOtherOwner && geteuid() != 0)
            continue;
        TempFolder folder;
        // mkdtemp opens the folder to its owner alone. With these rights the player can reach the
        // file and could even rename it, so the outcome depends on the file's own mode.
        fs::permissions(folder.path(), fs::perms::all);
        std::string path = folder.file("settings.sqlite");
        {
            engine::SettingsStore store;
            ASSERT_TRUE(store.open(path));
            store.setInt("SAVED_KEY_CURRENT_MONEY", 777);
        }
        std::string before = readFile(path);
        fs::permissions(path, c.mode);
        int result = asPlayer([&] {
            // Drained inside the body, so that clearing and counting happen in the same process
            // whether or not there was a fork.
            engine::Log::takeRecent();
            engine::SettingsStore store;
            if (store.open(path) || store.isOpen())
                return 1;
            std::vector<std::string> lines = engine::Log::takeRecent();
            return lines.size() == 1 && lines[0].find(path) != std::string::npos ? 0 : 2;
        });
        EXPECT_EQ(result, 0) << c.name << ": 1 opened, 2 not one line naming the file";
        // Comes before readFile, since in the "no access" case even an ordinary owner could not
        // read the file back.
        fs::permissions(path, fs::perms::owner_all);
        EXPECT_TRUE(asideFiles(folder.path()).empty()) << c.name;
        EXPECT_TRUE(readFile(path) == before) << c.name << ": the file was changed";
    }
}

struct MachineLimit {
    const char* name;
    int resource;
    int extraHandles;  // for the file-size limit: the limit itself
};

// A store the machine cannot open now (a full disk, too few file handles) is the player's game:
// the open fails with one line naming the file and why, and the file stays exactly as it was.
// The look at a store makes its shared-memory file first, which is where a full disk or the
// last free handle stops it.
TEST(SettingsStoreOpen, AStoreTheMachineCannotOpenNowIsLeftAsItIs) {
    const MachineLimit limits[] = {
        {"no room to grow a file (as on a full disk)", RLIMIT_FSIZE, 0},
        {"one file handle left", RLIMIT_NOFILE, 1},
        {"no file handle left", RLIMIT_NOFILE, 0},
    };
    engine::Log::setQuiet(true);
    for (const MachineLimit& limit : limits) {
        TempFolder folder;
        std::string path = folder.file("settings.sqlite");
        {
            engine::SettingsStore store;
            ASSERT_TRUE(store.open(path));
            store.setInt("SAVED_KEY_CURRENT_MONEY", 777);
        }
        std::string before = readFile(path);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGXFSZ, SIG_IGN);
            int firstFree = dup(0);
            close(firstFree);
            rlim_t value = limit.resource == RLIMIT_NOFILE ? firstFree + limit.extraHandles
                                                           : limit.extraHandles;
            rlimit bound{value, value};
            setrlimit(limit.resource, &bound);
            engine::Log::takeRecent();
            engine::SettingsStore store;
            if (store.open(path) || store.isOpen())
                _exit(1);
            std::vector<std::string> lines = engine::Log::takeRecent();
            bool named = lines.size() == 1 && lines[0].find(path) != std::string::npos &&
                         lines[0].find("nothing was changed") != std::string::npos;
            _exit(named ? 0 : 2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << limit.name;
        EXPECT_EQ(WEXITSTATUS(status), 0) << limit.name << ": 1 opened, 2 not one line saying why";
        EXPECT_TRUE(asideFiles(folder.path()).empty()) << limit.name;
        EXPECT_TRUE(readFile(path) == before) << limit.name << ": the file was changed";
        EXPECT_FALSE(fs::exists(path + "-shm")) << limit.name << ": the look left its file";
        engine::SettingsStore store;
        ASSERT_TRUE(store.open(path)) << limit.name;
        EXPECT_EQ(store.getInt("SAVED_KEY_CURRENT_MONEY", 0), 777) << limit.name;
    }
}

TEST(SettingsStoreOpen, UnwritableFolderFailsWithoutDamage) {
    TempFolder folder;
    // Nobody has the write bit, but the player can still enter and list the folder, so what fails
    // is creating the file.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                       fs::perms::others_read | fs::perms::others_exec);
    int result = asPlayer([&] {
        engine::SettingsStore store;
        return store.open(folder.file("settings.sqlite")) || store.isOpen() ? 1 : 0;
    });
    EXPECT_EQ(result, 0);
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_TRUE(fs::is_empty(folder.path()));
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
    // The main file's new name is the beginning of the other two, so sorting puts it first and the
    // journals' names are that name plus their suffix.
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
    // One line for each of the two refused opens.
    EXPECT_EQ(engine::Log::takeRecent().size(), 2u);
}

// The game is its save's one writer, so it reads what it wrote, whatever another program does
// to the file meanwhile; a write that does not reach the file is not read back either.
TEST(SettingsStoreRead, ReadsGiveWhatReachedTheFile) {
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
    EXPECT_FALSE(store.setInt("n", 5));
    EXPECT_FALSE(store.setString("s", "lost"));
    EXPECT_EQ(store.getInt("n", -1), 4);
    EXPECT_EQ(store.getString("s", "none"), "none");
    EXPECT_EQ(store.dump().size(), 1u);
    std::vector<std::string> lines = engine::Log::takeRecent();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("write of n failed"), std::string::npos) << lines[0];
}

// Numbers another program left in the file that do not fit 32 bits read as absent, each with a
// line naming its key, rather than wrapping into some other number.
TEST(SettingsStoreRead, NumbersOutsideThirtyTwoBitsReadAsAbsent) {
    engine::Log::setQuiet(true);
    TempFolder folder;
    std::string path = folder.file("settings.sqlite");
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(path));
    store.close();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other,
                     "INSERT INTO entries(key, kind, number) VALUES ('huge', 0, 99999999999), "
                     "('wraps', 0, 4294967396), ('edge', 0, 2147483648), "
                     "('below', 0, -2147483649), ('max', 0, 2147483647), "
                     "('min', 0, -2147483648)",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(other);
    ASSERT_TRUE(store.open(path));
    engine::Log::takeRecent();
    // Read every frame, such a number still logs its one line.
    for (int read = 0; read < 3; ++read)
        for (const char* key : {"huge", "wraps", "edge", "below"})
            EXPECT_EQ(store.getInt(key, -7), -7) << key;
    EXPECT_EQ(store.getInt("max", -7), 2147483647);
    EXPECT_EQ(store.getInt("min", -7), -2147483647 - 1);
    std::vector<std::string> lines = engine::Log::takeRecent();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("huge"), std::string::npos) << lines[0];
    EXPECT_NE(lines[3].find("below"), std::string::npos) << lines[3];
}

// A write that cannot reach the file (here the file-size limit) says so, to the caller and in
// the log, instead of returning as if it were saved.
TEST(SettingsStoreWrite, AWriteThatDoesNotReachTheFileReportsIt) {
    engine::Log::setQuiet(true);
    TempFolder folder;
    std::string path = folder.file("settings.sqlite");
    // The size limit holds for a whole process and could not be raised again without privilege, so
    // a child takes it on.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::SettingsStore store;
        // A small write must succeed first, so that the later failure comes from the limit and not
        // from creating the file. Exit status 10 means this preparation failed.
        if (!store.open(path) || !store.setInt("small", 1))
            _exit(10);
        // By default this signal kills a process that writes past the limit. Ignored, the system
        // call fails instead and the store gets an error it can report.
        signal(SIGXFSZ, SIG_IGN);
        // 64 KiB against a value of 256 KiB: the value could not fit even in an empty file.
        rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        engine::Log::takeRecent();
        bool written = store.setString("big", std::string(256 * 1024, 'x'));
        std::vector<std::string> lines = engine::Log::takeRecent();
        bool told = lines.size() == 1 && lines[0].find("write of big failed") != std::string::npos;
        _exit(written ? 11 : told ? 0 : 12);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "11: reported as written, 12: no log line";

    engine::SettingsStore store;
    EXPECT_FALSE(store.setInt("k", 1)) << "a closed store took a write";
}

TEST(SettingsStoreDefaultPath, FollowsXdgDataHomeElseHome) {
    // Copied into strings because later setenv calls may invalidate getenv's pointers. The null
    // check is needed since a string cannot be built from a null pointer.
    std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data/xdg", 1);
    EXPECT_EQ(engine::SettingsStore::defaultPath("tenkoro"), "/data/xdg/tenkoro/settings.sqlite");
    // A relative value counts as unset, so the path falls back to HOME.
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
    // The first number not yet reported. It carries over the rounds, so each child goes on where
    // the reports ended and the last check covers every round.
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
                // Sent after both writes returned, so a number in the pipe vouches for its own key
                // and for "last".
                if (write(pipeFds[1], &i, sizeof i) != sizeof i)
                    _exit(1);
            }
        }
        // While the parent held this end open, the draining loop below would wait forever for the
        // end of the pipe.
        close(pipeFds[1]);
        int reported = -1, value = 0;
        // Lets the child get well into its loop: the first round waits for number 200, and a round
        // starting at 350 would wait for 550. A child that stops early ends the loop with a short
        // read.
        while (reported < next + 200 && read(pipeFds[0], &value, sizeof value) == sizeof value)
            reported = value;
        kill(child, SIGKILL);
        // Reports still in the pipe at the kill count as well, as their writes had returned.
        while (read(pipeFds[0], &value, sizeof value) == sizeof value)
            reported = value;
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";

        engine::SettingsStore store;
        ASSERT_TRUE(store.open(path));
        EXPECT_TRUE(asideFiles(folder.path()).empty()) << "the store was damaged";
        // At least, not exactly: the child may die after storing "last" and before reporting it.
        EXPECT_GE(store.getInt("last", -1), reported);
        for (int i = 0; i <= reported; ++i)
            ASSERT_EQ(store.getString("k" + std::to_string(i), ""), "value " + std::to_string(i))
                << "write " << i << " of round " << round << " was lost";
        next = reported + 1;
    }
}

}  // namespace
