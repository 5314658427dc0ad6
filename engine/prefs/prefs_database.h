#pragma once
// The SQLite file behind Preferences: one table of (key, type, value) in WAL mode, so a commit is atomic and
// a process killed mid-write leaves the file as of the last finished commit.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class PrefsDatabase {
  public:
    enum class OpenStatus {
        Ok,
        Damaged,      // not a database, corrupt, or someone else's schema: the caller moves it aside
        Unavailable,  // cannot be opened at all (permissions, locked, I/O): leave the file alone
    };
    struct OpenResult {
        std::unique_ptr<PrefsDatabase> database;
        OpenStatus status = OpenStatus::Unavailable;
        std::string reason;
        std::vector<std::pair<std::string, PrefValue>> rows;  // everything stored, when Ok
    };

    // Opens (creating when absent) and reads every row.
    static OpenResult open(const std::filesystem::path& file);

    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;
    ~PrefsDatabase();

    // One transaction of writes; any false leaves it to rollback().
    bool begin();
    bool upsert(std::string_view key, const PrefValue& value);
    bool erase(std::string_view key);
    bool eraseAll();
    bool commit();
    void rollback();

    std::string lastError() const;

    // Renames a damaged file (and its WAL) to "<file>.broken-<UTC time>" so the player's data is kept for a
    // look and the next open starts fresh. Returns the new name, empty when the rename failed.
    static std::filesystem::path moveAside(const std::filesystem::path& file);

  private:
    PrefsDatabase() = default;
    bool prepareStatements();
    bool step(sqlite3_stmt* statement);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* eraseAll_ = nullptr;
};

}  // namespace eng
