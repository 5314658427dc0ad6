// A database file that cannot be trusted is moved aside, never deleted and never a crash.
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "engine/prefs/preferences.h"
#include "prefs_fixture.h"

namespace {

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads to the end of the stream; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Changes the database through SQLite directly, bypassing the store. It returns void because
// ASSERT_EQ needs a function it can leave with a plain return.
void runSql(const std::filesystem::path& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

std::vector<std::filesystem::path> movedAside(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& item : std::filesystem::directory_iterator(dir)) {
        // Matches the prefix alone, since what follows it varies from file to file.
        if (item.path().filename().string().starts_with("prefs.sqlite.broken-")) found.push_back(item.path());
    }
    return found;
}

// One way to spoil a database file. The name becomes part of the test name, so it must be unique
// and made of letters, digits or underscores.
struct Damage {
    const char* name;
    std::function<void(const std::filesystem::path& file)> apply;
};

class DamagedFileTest : public PrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
    {
        // Enough data for many pages, so truncation cuts into the table itself.
        eng::Preferences store;
        ASSERT_TRUE(store.open(dir_));
        // 2000 values of 100 characters come to at least 200000 bytes.
        for (int i = 0; i < 2000; ++i) store.setString(eng::cat("key", i), std::string(100, 'v'));
    }
    // The first store went out of scope with the block above, so the file is damaged while no
    // store has it open.
    GetParam().apply(file());
    // Taken after the damage and before the next open(), which moves the file away.
    const std::string damagedBytes = readBytes(file());

    eng::Preferences store;
    ASSERT_TRUE(store.open(dir_));
    EXPECT_TRUE(store.entries().empty());
    // Opening succeeds in spite of the damage, so the single logged complaint is what tells of the
    // loss.
    ASSERT_EQ(complaints_.size(), 1u);
    EXPECT_NE(complaints_[0].find("damaged"), std::string::npos) << complaints_[0];
    auto aside = movedAside(dir_);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readBytes(aside[0]) == damagedBytes) << "the moved file differs from the damaged one";

    // The fresh file takes the old name and keeps data.
    store.setInt("fresh", 1);
    // Closing and opening again makes the value come from the new file rather than from memory.
    store.close();
    ASSERT_TRUE(store.open(dir_));
    EXPECT_EQ(store.getInt("fresh"), 1);
    // Still one complaint, so the second open found nothing wrong with the new file.
    EXPECT_EQ(complaints_.size(), 1u);
}

// The kinds fall into three groups: content that is not a database, a database cut short, and
// intact databases with a foreign table or a different user_version. The last group opens in
// SQLite without error, so the store has to check the schema itself.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedFileTest,
    ::testing::Values(
        Damage{"Garbage",
               [](const std::filesystem::path& file) {
                   // The fixed seed gives the same bytes on each run, so a failure can be
                   // repeated.
                   std::mt19937 random(7);
                   std::string bytes(16384, '\0');
                   for (char& byte : bytes) byte = static_cast<char>(random());
                   writeBytes(file, bytes);
               }},
        Damage{"TruncatedToHalf",
               [](const std::filesystem::path& file) {
                   std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
               }},
        Damage{"TruncatedInsideFirstPage",
               [](const std::filesystem::path& file) { std::filesystem::resize_file(file, 1000); }},
        Damage{"TextFile",
               [](const std::filesystem::path& file) { writeBytes(file, "{\"Key_Gold\": 10}\n"); }},
        Damage{"ForeignSchema",
               [](const std::filesystem::path& file) {
                   // Without the removal, the new table would be added next to the existing prefs
                   // table and the file would still look like a store.
                   std::filesystem::remove(file);
                   runSql(
                       file,
                       "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);");
               }},
        Damage{"NewerSchemaVersion",
               [](const std::filesystem::path& file) { runSql(file, "PRAGMA user_version = 2;"); }}),
    [](const ::testing::TestParamInfo<Damage>& info) { return info.param.name; });

TEST_F(PrefsTest, RowsOfUnknownTypeAreSkippedNotFatal) {
    {
        eng::Preferences store;
        ASSERT_TRUE(store.open(dir_));
        store.setInt("good", 5);
        store.setInt("bad", 6);
    }
    // Gives one row a type number the store does not know and leaves the file otherwise valid.
    runSql(file(), "UPDATE prefs SET type = 9 WHERE key = 'bad';");
    eng::Preferences store;
    ASSERT_TRUE(store.open(dir_));
    EXPECT_EQ(store.getInt("good"), 5);
    EXPECT_FALSE(store.hasKey("bad"));
    // The skipped row is reported once, and the readable row beside it survives because the file
    // stays in place.
    EXPECT_EQ(complaints_.size(), 1u);
    EXPECT_TRUE(movedAside(dir_).empty());
}

}  // namespace
