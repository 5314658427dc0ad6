// A damaged page costs the keys on it, not the whole store; a store that cannot be written says so and
// plays from memory.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "damaged_page_support.h"
#include "engine/prefs/preferences.h"
#include "prefs_fixture.h"

namespace {

using prefs_test::keyName;
using prefs_test::valueOf;

constexpr int kKeys = 1000;

std::vector<std::filesystem::path> besideFiles(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& item : std::filesystem::directory_iterator(dir)) {
        if (item.path().filename().string().starts_with("prefs.sqlite.broken-")) found.push_back(item.path());
    }
    return found;
}

class SalvageTest : public PrefsTest, public ::testing::WithParamInterface<const char*> {};

// Which leaf is hit decides which keys go; every position must keep the rest.
TEST_P(SalvageTest, KeysOffTheDamagedPageAreKeptInAFreshFile) {
    prefs_test::writeKeys(dir_, kKeys);
    auto leaves = prefs_test::leafPages(file());
    ASSERT_GE(leaves.size(), 3u);
    std::sort(leaves.begin(), leaves.end());
    const std::string where = GetParam();
    const std::size_t page = where == "first"  ? leaves.front()
                             : where == "last" ? leaves.back()
                                               : leaves[leaves.size() / 2];
    prefs_test::damagePage(file(), page);
    const std::string damagedBytes = prefs_test::readAll(file());

    eng::Preferences store;
    ASSERT_TRUE(store.open(dir_));
    const auto entries = store.entries();
    // One page of a thousand keys holds a few dozen at most.
    EXPECT_GT(entries.size(), kKeys * 8 / 10u);
    EXPECT_LT(entries.size(), static_cast<std::size_t>(kKeys));
    for (int i = 0; i < kKeys; ++i) {
        if (store.hasKey(keyName(i))) {
            EXPECT_EQ(store.getString(keyName(i)), valueOf(i)) << keyName(i);
        }
    }
    ASSERT_EQ(complaints_.size(), 1u);
    EXPECT_NE(complaints_[0].find("damaged"), std::string::npos) << complaints_[0];
    EXPECT_NE(complaints_[0].find(eng::cat("kept ", entries.size(), " keys")), std::string::npos)
        << complaints_[0];
    // The damaged copy stays beside, as it was.
    auto aside = besideFiles(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(prefs_test::readAll(aside[0]) == damagedBytes);

    // The salvaged keys are in the new file, not only in memory.
    store.close();
    complaints_.clear();
    ASSERT_TRUE(store.open(dir_));
    EXPECT_EQ(store.entries().size(), entries.size());
    EXPECT_TRUE(complaints_.empty());
}

INSTANTIATE_TEST_SUITE_P(DamagedLeaf, SalvageTest, ::testing::Values("first", "middle", "last"));

// Runs `body` in a child whose view of `dir` cannot be written: a read-only bind mount for root (for whom
// permissions mean nothing), plain permissions otherwise. Returns the child's exit code, or -1 when this
// machine cannot make a read-only folder.
int withReadOnlyFolder(const std::filesystem::path& dir, const std::function<int()>& body) {
    pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0) {
            if (::unshare(CLONE_NEWNS) != 0 ||
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
                ::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
                ::_exit(99);
        } else {
            for (const auto& item : std::filesystem::directory_iterator(dir))
                ::chmod(item.path().c_str(), 0444);
            ::chmod(dir.c_str(), 0555);
        }
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (::geteuid() != 0) {
        ::chmod(dir.c_str(), 0755);
        for (const auto& item : std::filesystem::directory_iterator(dir)) ::chmod(item.path().c_str(), 0644);
    }
    if (!WIFEXITED(status)) return -2;
    return WEXITSTATUS(status) == 99 ? -1 : WEXITSTATUS(status);
}

TEST_F(PrefsTest, AReadOnlyStoreIsSaidAtStartAndPlaysFromMemory) {
    {
        eng::Preferences store;
        ASSERT_TRUE(store.open(dir_));
        store.setInt("gold", 5);
    }
    const int code = withReadOnlyFolder(dir_, [this] {
        eng::Preferences store;
        if (store.open(dir_)) return 1;  // not a working store
        if (store.getInt("gold") != 5) return 2;
        store.setInt("gold", 6);
        store.commit();
        if (store.getInt("gold") != 6) return 3;
        if (complaints_.size() != 1 || complaints_[0].find("read-only") == std::string::npos) return 4;
        return 0;
    });
    if (code == -1) GTEST_SKIP() << "no read-only folder can be made here";
    EXPECT_EQ(code, 0);
    eng::Preferences store;
    ASSERT_TRUE(store.open(dir_));
    EXPECT_EQ(store.getInt("gold"), 5);  // nothing was written
}

TEST_F(PrefsTest, AReadOnlyEmptyFolderIsSaidAtStart) {
    std::filesystem::create_directories(dir_);
    const int code = withReadOnlyFolder(dir_, [this] {
        eng::Preferences store;
        if (store.open(dir_)) return 1;
        store.setInt("gold", 1);
        if (store.getInt("gold") != 1) return 2;
        return complaints_.size() == 1 && complaints_[0].find("read-only") != std::string::npos ? 0 : 3;
    });
    if (code == -1) GTEST_SKIP() << "no read-only folder can be made here";
    EXPECT_EQ(code, 0);
}

}  // namespace
