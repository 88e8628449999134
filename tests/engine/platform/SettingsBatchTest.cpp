/*
 * Checks that writes grouped in a Batch reach the settings file together or not at all, whether
 * the process dies, a write fails or the store closes midway. Two tests fork through inChild,
 * because a sudden exit and a lowered file-size limit must not touch the test process itself. The
 * child reports through its exit code, then the parent opens the same path again and judges what
 * the file really holds. The other two tests stay in one process and watch commit counts, refused
 * writes and the state after reopening.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "tests/engine/platform/TempFolder.h"

namespace {

using Batch = engine::SettingsStore::Batch;

// Runs body in a child process on a store opened at path; the child leaves with _exit, so
// nothing still open (a batch included) is ended on its way out. Gives the child's exit code.
int inChild(const std::string& path, const std::function<int(engine::SettingsStore&)>& body) {
    // The child gets a copy of this process, so body may use whatever the caller's lambda
    // captured, but only its exit code comes back.
    pid_t child = fork();
    if (child == 0) {
        engine::Log::setQuiet(true);
        engine::SettingsStore store;
        _exit(store.open(path) ? body(store) : 99);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives -1, which no body returns, so a crash can't pass for a
    // result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A process that dies inside a batch leaves none of it; one whose batch ended leaves all of it.
// Only the outermost of nested batches decides.
TEST(SettingsStoreBatch, TheFileHoldsAWholeBatchOrNoneOfIt) {
    enum class Ends { None, Inner, Both };
    struct Case {
        const char* name;
        Ends ends;
        bool landed;
    } cases[] = {
        {"cut off inside the batch", Ends::None, false},
        {"cut off after the inner batch", Ends::Inner, false},
        {"both batches ended", Ends::Both, true},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        std::string path = folder.file("settings.sqlite");
        int code = inChild(path, [&](engine::SettingsStore& store) {
            store.setInt("before", 1);
            // The write of "before" comes ahead of this batch, so it must survive in all three
            // cases.
            Batch outer(store);
            store.setInt("money", 200);
            {
                Batch inner(store);
                store.setString("forms", "5_1700000018_0@");
                if (store.getString("forms", "") != "5_1700000018_0@")
                    return 1;
                // Ends::None leaves here with both batches open; Ends::Inner goes on and leaves
                // with just the outer one open.
                if (c.ends != Ends::None)
                    inner.end();
                else
                    _exit(0);
            }
            if (store.getInt("money", 0) != 200)
                return 2;
            if (c.ends == Ends::Both)
                outer.end();
            // Returning instead would run outer's destructor, which ends the batch and would spoil
            // the cut-off cases.
            _exit(0);
        });
        ASSERT_EQ(code, 0) << c.name << ": 1 or 2, the batch's own writes did not read back";
        engine::SettingsStore store;
        ASSERT_TRUE(store.open(path));
        EXPECT_EQ(store.getInt("before", 0), 1) << c.name;
        EXPECT_EQ(store.getInt("money", 0), c.landed ? 200 : 0) << c.name;
        EXPECT_EQ(store.getString("forms", ""), c.landed ? "5_1700000018_0@" : "") << c.name;
    }
}

TEST(SettingsStoreBatch, NestedBatchesCommitOnceAtTheOutermostEnd) {
    TempFolder folder;
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(folder.file("settings.sqlite")));
    store.setInt("alone", 1);
    // A write outside a batch is a commit of its own; opening the store added none to the count.
    EXPECT_EQ(store.commitCount(), 1);
    {
        Batch outer(store);
        store.setInt("a", 1);
        {
            Batch inner(store);
            store.setInt("b", 2);
            EXPECT_TRUE(inner.end());
            EXPECT_FALSE(inner.end()) << "a batch ends once";
        }
        EXPECT_EQ(store.commitCount(), 1);
        store.setInt("c", 3);
    }
    // The outer batch was ended by its destructor, adding one commit for a, b and c together: 1
    // becomes 2.
    EXPECT_EQ(store.commitCount(), 2);
    store.close();
    ASSERT_TRUE(store.open(folder.file("settings.sqlite")));
    EXPECT_EQ(store.dump().size(), 4u);
}

// A write that fails inside a batch (here on the file-size limit) is reported as any failed
// write, and the batch lands not at all: the writes before it are undone, those after refused.
TEST(SettingsStoreBatch, AFailedWriteGivesUpTheWholeBatch) {
    TempFolder folder;
    std::string path = folder.file("settings.sqlite");
    int code = inChild(path, [](engine::SettingsStore& store) {
        store.setInt("money", 500);
        // By default this signal kills a process that writes past its limit; ignored, the write
        // fails with an error the store can report.
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        Batch batch(store);
        store.setInt("money", 0);
        store.setString("fresh", "new");
        // Empties the log so that the count below covers the two refused writes alone; batch.end()
        // must add no line.
        engine::Log::takeRecent();
        if (store.setString("big", std::string(4 * 1024 * 1024, 'x')))
            return 1;
        if (store.setInt("level", 2))
            return 2;
        if (batch.end())
            return 3;
        if (engine::Log::takeRecent().size() != 2)
            return 4;
        bool asBefore = store.getInt("money", -1) == 500 && store.getString("fresh", "") == "";
        // A small write still fits under the limit, so it must succeed once the failed batch is
        // over.
        return asBefore && store.setInt("after", 1) ? 0 : 5;
    });
    EXPECT_EQ(code, 0) << "1: failed write reported as written, 2: later write taken, 3: the "
                          "batch claimed to land, 4: not one log line each, 5: store not as before";
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("money", -1), 500);
    EXPECT_EQ(store.getInt("level", -1), -1);
    EXPECT_EQ(store.getInt("after", -1), 1);
}

TEST(SettingsStoreBatch, ClosingInsideABatchUndoesItAndABatchOnAClosedStoreFails) {
    TempFolder folder;
    engine::Log::setQuiet(true);
    engine::SettingsStore store;
    ASSERT_TRUE(store.open(folder.file("settings.sqlite")));
    {
        Batch batch(store);
        store.setInt("a", 1);
        store.close();
        ASSERT_TRUE(store.open(folder.file("settings.sqlite")));
        // The old Batch object is still alive here, so the reopened store refuses writes until
        // that object goes out of scope.
        EXPECT_FALSE(store.setInt("b", 2)) << "a write joined a batch that is gone";
        EXPECT_FALSE(batch.end());
    }
    EXPECT_TRUE(store.dump().empty());
    EXPECT_TRUE(store.setInt("c", 3)) << "the store stayed in a given-up batch";
    store.close();
    Batch onClosed(store);
    EXPECT_FALSE(onClosed.end());
}

}  // namespace
