// A store on a full disk: the saved game is still read and played on from memory, and commits that fail
// mid-session keep their changes pending, so the program can say at exit what was lost.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/prefs/preferences.h"
#include "prefs_fixture.h"

namespace {

namespace fs = std::filesystem;

// Writes into `file` until the disk refuses; true when it did.
bool fillUp(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 1 << 16 && out; ++i)
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
    out.flush();
    return !out;
}

// Runs `body` in a child that sees `dir` as a small disk of its own holding a copy of `dir`'s files; with
// `fullFirst` the disk is filled before `body` runs, otherwise `body` fills it (through `fill`) when it
// wants. Returns the child's exit code, or -1 when this machine cannot mount a disk for the test (not root).
int onSmallDisk(const fs::path& dir, bool fullFirst,
                const std::function<int(const std::function<bool()>&)>& body) {
    const fs::path saved = dir.string() + ".saved";
    fs::remove_all(saved);
    fs::create_directories(dir);
    fs::copy(dir, saved, fs::copy_options::recursive);
    pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=1m") != 0)
            ::_exit(99);
        fs::copy(saved, dir, fs::copy_options::recursive);
        auto fill = [&] { return fillUp(dir / "filler"); };
        if (fullFirst && !fill()) ::_exit(98);
        ::_exit(body(fill));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::remove_all(saved);
    if (!WIFEXITED(status)) return -2;
    return WEXITSTATUS(status) == 99 ? -1 : WEXITSTATUS(status);
}

TEST_F(PrefsTest, AFullDiskAtStartPlaysOnWithTheSavedValues) {
    {
        eng::Preferences store;
        ASSERT_TRUE(store.open(dir_));
        store.setInt("Key_Gold", 1250);
        store.setString("KAVU_bool_record", R"({"KAVU_game_guide":true})");
    }
    const int code = onSmallDisk(dir_, true, [this](const auto&) {
        eng::Preferences store;
        if (store.open(dir_)) return 1;  // it cannot be a working store
        if (store.getInt("Key_Gold") != 1250) return 2;
        if (store.getString("KAVU_bool_record").empty()) return 3;
        if (complaints_.size() != 1 || complaints_[0].find("nothing will be saved") == std::string::npos)
            return 4;
        store.setInt("Key_Gold", 1300);
        if (store.getInt("Key_Gold") != 1300) return 5;
        return 0;
    });
    if (code == -1) GTEST_SKIP() << "no small disk can be mounted here";
    EXPECT_EQ(code, 0) << (complaints_.empty() ? "" : complaints_[0]);
    eng::Preferences store;
    ASSERT_TRUE(store.open(dir_));
    EXPECT_EQ(store.getInt("Key_Gold"), 1250);  // the file was left as it was
}

TEST_F(PrefsTest, ADiskFillingMidSessionKeepsTheChangesPendingAndSaysSoOnce) {
    {
        eng::Preferences store;
        ASSERT_TRUE(store.open(dir_));
        store.setInt("Key_Gold", 10);
    }
    const int code = onSmallDisk(dir_, false, [this](const std::function<bool()>& fill) {
        eng::Preferences store;
        if (!store.open(dir_)) return 1;
        if (!fill()) return 2;
        // Enough new text that the commit needs pages the disk no longer has.
        for (int i = 0; i < 200; ++i)
            store.setString("key" + std::to_string(i), std::string(2000, 'a' + i % 26));
        complaints_.clear();
        for (int frame = 0; frame < 5; ++frame)
            if (store.commit()) return 3;
        if (store.pendingChanges() != 200) return 4;
        if (complaints_.size() != 1) return 5;
        if (store.getString("key7").size() != 2000) return 6;  // still readable for the rest of the session
        return 0;
    });
    if (code == -1) GTEST_SKIP() << "no small disk can be mounted here";
    EXPECT_EQ(code, 0);
}

}  // namespace
