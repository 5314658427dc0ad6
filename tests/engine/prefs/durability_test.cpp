// What happens to the file when the process dies: killed mid-frame, or leaving through exit().
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>

#include "engine/prefs/preferences.h"
#include "prefs_fixture.h"

namespace {

// The writer and the check after the kill share this count. Keys k0 to k19 carry the same frame
// number, so a half-written frame would show up as keys that disagree.
constexpr int kKeysPerFrame = 20;

// Writes frames forever; after each commit reports the frame number on `report`.
[[noreturn]] void runWriter(const std::filesystem::path& dir, int report) {
    eng::Preferences store;
    // _exit skips static destructors and exit handlers, which in a forked child would be copies of
    // the test program's own. The codes 2 and 3 end up in the status the parent prints.
    if (!store.open(dir)) _exit(2);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Frame numbers continue from the stored one, so they keep rising over the rounds even though
    // each round forks a new writer.
    for (int frame = store.getInt("frame") + 1; std::chrono::steady_clock::now() < deadline; ++frame) {
        store.setInt("frame", frame);
        for (int k = 0; k < kKeysPerFrame; ++k) store.setInt(eng::cat("k", k), frame);
        // Both length and ending depend on the frame: frame 7 gives seven x's and then "7". Frame
        // 3000 starts again at length zero, so the row both grows and shrinks.
        store.setString("text",
                        std::string(static_cast<std::size_t>(frame % 3000), 'x') + std::to_string(frame));
        store.setFloat("half", static_cast<float>(frame) * 0.5f);
        // Frame 7 removes the key and frame 8 brings it back, so the frame number alone tells the
        // parent whether the key should exist.
        if (frame % 7 == 0)
            store.deleteKey("odd");
        else
            store.setInt("odd", frame);
        store.commit();
        // The report goes out after commit() returns, so the file may be one frame ahead of the
        // pipe but should not be behind it.
        if (write(report, &frame, sizeof frame) != sizeof frame) _exit(3);
    }
    _exit(0);
}

TEST_F(PrefsTest, KilledWriterLosesAtMostItsLastFrameAndLeavesAHealthyFile) {
    // The fixed seed repeats the same delays on each run; where the kill lands within a frame
    // still depends on scheduling.
    std::mt19937 random(12345);
    int lastReported = 0;
    for (int round = 0; round < 4; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            runWriter(dir_, fds[1]);
        }
        // While the parent held its own write end open, read() would never see end of file, and
        // the drain loop after the kill would block.
        close(fds[1]);
        // Round 0 waits for frame 40. If that round leaves frame 43 stored, round 1 waits for 43 +
        // 40 + 25 = 108, so each round kills a writer working on a larger file and log.
        int target = lastReported + 40 + round * 25;
        int frame = 0;
        while (read(fds[0], &frame, sizeof frame) == sizeof frame) {
            lastReported = frame;
            if (frame >= target) break;
        }
        // Kill somewhere inside a later frame: between sets, inside the transaction or the WAL write.
        usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        // SIGKILL cannot be caught, so no destructor gets to commit the open frame.
        kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped the pipe can gain nothing more, so the drain that follows finds
        // the last report that got out.
        waitpid(child, &status, 0);
        while (read(fds[0], &frame, sizeof frame) == sizeof frame) lastReported = frame;
        close(fds[0]);
        // A writer that failed to open, failed to report or reached its deadline exits normally
        // and is caught here, before its file is judged.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended on its own, status " << status;
        ASSERT_GE(lastReported, target);

        eng::Preferences store;
        ASSERT_TRUE(store.open(dir_));
        EXPECT_TRUE(complaints_.empty()) << complaints_.front();
        int stored = store.getInt("frame");
        // The frame may have committed just before the kill, without its report getting out.
        EXPECT_GE(stored, lastReported);
        EXPECT_LE(stored, lastReported + 1);
        // A frame is all or nothing.
        for (int k = 0; k < kKeysPerFrame; ++k) EXPECT_EQ(store.getInt(eng::cat("k", k)), stored) << k;
        EXPECT_EQ(store.getString("text"),
                  std::string(static_cast<std::size_t>(stored % 3000), 'x') + std::to_string(stored));
        EXPECT_EQ(store.getFloat("half"), static_cast<float>(stored) * 0.5f);
        EXPECT_EQ(store.hasKey("odd"), stored % 7 != 0);
        // The stored frame may be one past the last report, and the next writer continues from it,
        // so the next target has to count from it too.
        lastReported = stored;
    }
}

TEST_F(PrefsTest, ProcessWideStoreCommitsWhenTheProgramExits) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The process-wide store is opened in the child only. The parent's copy stays unopened,
        // and the parent checks the file through a store of its own.
        if (!eng::preferences().open(dir_)) _exit(2);
        eng::preferences().setString("left", "through exit");
        std::exit(0);  // no commit call: the store's own teardown writes the last frame
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    eng::Preferences store;
    ASSERT_TRUE(store.open(dir_));
    EXPECT_EQ(store.getString("left"), "through exit");
}

TEST_F(PrefsTest, CommitBlockedByAnotherWriterKeepsChangesForTheNextFrame) {
    eng::Preferences store;
    ASSERT_TRUE(store.open(dir_));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
    // store's commits run into it.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store.setInt("coins", 5);
    EXPECT_FALSE(store.commit());
    store.setInt("stars", 3);
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(complaints_.size(), 1u) << "one line per failing streak, not per frame";
    EXPECT_EQ(store.getInt("coins"), 5);

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // One commit now carries the changes of both failed frames: coins from the first and stars
    // from the second.
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(store.pendingChanges(), 0u);
    eng::Preferences reader;
    ASSERT_TRUE(reader.open(dir_));
    EXPECT_EQ(reader.getInt("coins"), 5);
    EXPECT_EQ(reader.getInt("stars"), 3);
}

TEST_F(PrefsTest, ANewStoreIsSyncedWhenSettledOnceNoOtherWriterHoldsIt) {
    eng::Preferences store;
    ASSERT_TRUE(store.open(dir_));
    store.setInt("coins", 7);
    ASSERT_TRUE(store.commit());
    // Another writer keeps the checkpoint from finishing: settling waits for a later try.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Unlike the blocked commit above, the data is already committed here; what the other writer
    // holds up is moving it from the log into the main file.
    EXPECT_FALSE(store.settle());
    EXPECT_EQ(complaints_.size(), 1u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_TRUE(store.settle());
    EXPECT_TRUE(store.settle()) << "settled once, there is nothing more to do";

    // The file alone, without its log, now holds what was committed.
    const auto alone = dir_ / "alone.sqlite";
    // Only the main file is copied. A row still living in the log would be absent from the copy,
    // and the query below would not find it.
    std::filesystem::copy_file(file(), alone);
    sqlite3* copy = nullptr;
    ASSERT_EQ(sqlite3_open_v2(alone.c_str(), &copy, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    // Stays -1 if the query fails or finds no row, so a missing value cannot pass for the stored
    // 7.
    int coins = -1;
    sqlite3_exec(
        copy, "SELECT value FROM prefs WHERE key = 'coins'",
        [](void* out, int, char** values, char**) {
            *static_cast<int*>(out) = values[0] ? std::atoi(values[0]) : -1;
            return 0;
        },
        &coins, nullptr);
    sqlite3_close(copy);
    EXPECT_EQ(coins, 7);
}

}  // namespace
