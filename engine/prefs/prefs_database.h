#pragma once
// The SQLite file behind Preferences: one table of (key, type, value) in WAL mode, so a commit is atomic and
// a process killed mid-write leaves the file as of the last finished commit.
#include <filesystem>
#include <memory>
#include <optional>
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
        bool corrupt = false;  // Damaged by bad pages (worth a salvage), not by a foreign or newer schema
        std::vector<std::pair<std::string, PrefValue>> rows;  // everything stored, when Ok
    };

    // Opens (creating when absent) and reads every row.
    static OpenResult open(const std::filesystem::path& file);
    // Reads every row of a file that may not be written (a read-only file or folder). Ok leaves `database`
    // empty: the caller keeps the values in memory.
    static OpenResult readOnly(const std::filesystem::path& file);

    // What could still be read from a damaged file, row by row.
    struct Salvage {
        std::vector<std::pair<std::string, PrefValue>> rows;
        int unreadableRows = 0;  // rows reached whose stored value is not ours
        bool damagedPages = false;
        // Rows the file says it holds, when it can still tell (it cannot past a damaged page).
        std::optional<int> totalRows;
    };
    // Reads the table in key order, then from the other end up to the damage, so one bad page costs only
    // the keys on it. Leaves the file itself unchanged.
    static Salvage salvage(const std::filesystem::path& file);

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

    // A store made by open() is made without syncs; this syncs it and turns on the usual durability (a
    // store that was already there is left alone). False, logged, when it could not: call again later.
    bool settle(const std::filesystem::path& file);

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
    bool unsettled_ = false;  // made by open() and not synced yet
};

}  // namespace eng
