#include "engine/prefs/prefs_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <ctime>
#include <functional>
#include <limits>
#include <set>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace eng {
namespace {

constexpr int kSchemaVersion = 1;

constexpr const char* kCreateSchema =
    "BEGIN;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA user_version = 1;"
    "COMMIT;";

bool isDamage(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Steps `sql` to the end, handing each row to `onRow`. Returns SQLITE_OK or the failing code.
int query(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& onRow) {
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (code != SQLITE_OK) return code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) onRow(statement);
    sqlite3_finalize(statement);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// A row whose type and stored value disagree is not ours to guess at: false, and `out` is untouched.
bool readRowValue(sqlite3_stmt* statement, PrefValue& out) {
    int storage = sqlite3_column_type(statement, 2);
    switch (sqlite3_column_int(statement, 1)) {
        case static_cast<int>(PrefType::Int): {
            sqlite3_int64 value = sqlite3_column_int64(statement, 2);
            if (storage != SQLITE_INTEGER || !std::in_range<int>(value)) return false;
            out.emplace<int>(static_cast<int>(value));
            return true;
        }
        case static_cast<int>(PrefType::Float):
            // SQLite stores a bound NaN as NULL.
            if (storage == SQLITE_NULL) {
                out.emplace<float>(std::numeric_limits<float>::quiet_NaN());
                return true;
            }
            if (storage != SQLITE_FLOAT) return false;
            out.emplace<float>(static_cast<float>(sqlite3_column_double(statement, 2)));
            return true;
        case static_cast<int>(PrefType::String):
            if (storage != SQLITE_TEXT) return false;
            out.emplace<std::string>(columnText(statement, 2));
            return true;
    }
    return false;
}

std::string timestampSuffix() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

PrefsDatabase::OpenResult PrefsDatabase::open(const std::filesystem::path& file) {
    OpenResult result;
    std::unique_ptr<PrefsDatabase> self(new PrefsDatabase);
    auto fail = [&](int code, std::string_view step) {
        result.status = isDamage(code) ? OpenStatus::Damaged : OpenStatus::Unavailable;
        result.corrupt = isDamage(code);
        result.reason = cat(step, ": ", self->db_ ? sqlite3_errmsg(self->db_) : sqlite3_errstr(code));
        return std::move(result);
    };
    auto damaged = [&](std::string reason) {
        result.status = OpenStatus::Damaged;
        result.reason = std::move(reason);
        return std::move(result);
    };

    // Memory statistics put a global mutex around every SQLite allocation; nothing here reads them. Only
    // possible before SQLite initialises, and harmlessly refused after.
    static const bool memoryStatsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    (void)memoryStatsOff;
    int code = sqlite3_open_v2(file.c_str(), &self->db_,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) return fail(code, "open");
    sqlite3_extended_result_codes(self->db_, 1);
    sqlite3_busy_timeout(self->db_, 250);

    std::string check;
    code = query(self->db_, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        if (check.empty()) check = columnText(row, 0);
    });
    if (code != SQLITE_OK) return fail(code, "integrity check");
    if (check != "ok") {
        result.corrupt = true;
        return damaged(cat("integrity check: ", check));
    }

    int version = 0;
    int objects = 0;
    code = query(self->db_, "PRAGMA user_version",
                 [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); });
    if (code == SQLITE_OK) {
        code = query(self->db_, "SELECT count(*) FROM sqlite_master",
                     [&](sqlite3_stmt* row) { objects = sqlite3_column_int(row, 0); });
    }
    if (code != SQLITE_OK) return fail(code, "schema");

    const bool fresh = objects == 0 && version == 0;
    if (!fresh) {
        std::vector<std::string> columns;
        code = query(self->db_, "PRAGMA table_info(prefs)",
                     [&](sqlite3_stmt* row) { columns.push_back(columnText(row, 1)); });
        if (code != SQLITE_OK) return fail(code, "schema");
        if (version != kSchemaVersion || columns != std::vector<std::string>{"key", "type", "value"}) {
            return damaged(cat("unknown schema (version ", version, ", ", columns.size(), " prefs columns)"));
        }
    }

    // A new file holds nothing to lose yet: it is made without waiting for the disk (eight syncs, tens of
    // milliseconds before the first frame on a busy disk), and settle() brings it to the usual durability
    // once the first frame is out. A power cut in between leaves at worst a damaged empty store, which is
    // moved aside and made again.
    if (fresh) {
        code = sqlite3_exec(self->db_, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return fail(code, "synchronous");
        self->unsettled_ = true;
    }
    // Only now that the file is known to be ours: switching the journal mode rewrites its header.
    std::string journalMode;
    code = query(self->db_, "PRAGMA journal_mode=WAL",
                 [&](sqlite3_stmt* row) { journalMode = columnText(row, 0); });
    if (code != SQLITE_OK) return fail(code, "journal mode");
    // Without WAL (a file system lacking shared memory) commits are still atomic, only slower.
    if (journalMode != "wal") logWarn("preferences: ", file.string(), " runs in journal mode ", journalMode);
    // NORMAL in WAL mode: a killed process keeps every finished commit; only a power cut may lose the last
    // ones.
    if (!fresh) {
        code = sqlite3_exec(self->db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return fail(code, "synchronous");
    }
    if (fresh) {
        code = sqlite3_exec(self->db_, kCreateSchema, nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return fail(code, "create schema");
    }

    int skipped = 0;
    code = query(self->db_, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
        PrefValue value;
        if (readRowValue(row, value)) {
            result.rows.emplace_back(columnText(row, 0), std::move(value));
        } else {
            ++skipped;
        }
    });
    if (code != SQLITE_OK) return fail(code, "read");
    if (skipped > 0) logWarn("preferences: ", file.string(), ": skipped ", skipped, " rows of unknown type");

    if (!self->prepareStatements()) return fail(sqlite3_errcode(self->db_), "prepare");
    // A frame must not stall on another process's lock; a busy commit is simply retried next frame.
    sqlite3_busy_timeout(self->db_, 0);
    result.status = OpenStatus::Ok;
    result.database = std::move(self);
    return result;
}

bool PrefsDatabase::settle(const std::filesystem::path& file) {
    if (!unsettled_) return true;
    // NORMAL as every store runs; the checkpoint syncs the log and then the file, and the folder's sync
    // keeps the new names.
    if (sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr) != SQLITE_OK) {
        logWarn("preferences: ", file.string(), ": the new store was not synced (", sqlite3_errmsg(db_),
                "); trying again later");
        return false;
    }
    const int folder = ::open(file.parent_path().empty() ? "." : file.parent_path().c_str(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    unsettled_ = false;
    return true;
}

PrefsDatabase::OpenResult PrefsDatabase::readOnly(const std::filesystem::path& file) {
    OpenResult result;
    auto readAll = [&](const std::string& name, int flags) {
        result.rows.clear();
        sqlite3* db = nullptr;
        int code =
            sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        int skipped = 0;
        if (code == SQLITE_OK) {
            code = query(db, "SELECT key, type, value FROM prefs", [&](sqlite3_stmt* row) {
                PrefValue value;
                if (readRowValue(row, value))
                    result.rows.emplace_back(columnText(row, 0), std::move(value));
                else
                    ++skipped;
            });
        }
        if (code == SQLITE_OK && skipped > 0)
            logWarn("preferences: ", file.string(), ": skipped ", skipped, " rows of unknown type");
        if (code != SQLITE_OK) {
            result.reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
            result.rows.clear();
        }
        sqlite3_close_v2(db);
        return code;
    };
    int code = readAll(file.string(), 0);
    // A WAL file needs its shared-memory file, which a read-only folder cannot hold; read the main file as
    // it stands instead (a clean exit left everything there).
    if (code != SQLITE_OK && file.string().find_first_of("?#%") == std::string::npos)
        code = readAll("file:" + file.string() + "?immutable=1", SQLITE_OPEN_URI);
    result.status = code == SQLITE_OK ? OpenStatus::Ok
                    : isDamage(code)  ? OpenStatus::Damaged
                                      : OpenStatus::Unavailable;
    return result;
}

PrefsDatabase::Salvage PrefsDatabase::salvage(const std::filesystem::path& file) {
    Salvage out;
    sqlite3* db = nullptr;
    std::error_code error;
    auto companion = [&](const char* suffix) {
        auto path = file;
        path += suffix;
        return path;
    };
    // Without a WAL the file is opened immutable: nothing at all is created or written beside it. With
    // one, read-write so the WAL's commits are read too; the checkpoint a last close would run is turned
    // off, so the damaged copy stays as it was found.
    const bool hasWal = std::filesystem::exists(companion("-wal"), error);
    const std::string uri = "file:" + file.string() + (hasWal ? "" : "?immutable=1");
    const int flags =
        SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX | (hasWal ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY);
    // A URI gives '?', '#' and '%' meanings of their own; such a path is not worth escaping here.
    if (file.string().find_first_of("?#%") != std::string::npos ||
        sqlite3_open_v2(uri.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        out.damagedPages = true;
        return out;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    std::set<std::string, std::less<>> seen;
    // Steps until the end, the damage, or (scanning back) a key the first pass already read.
    auto scan = [&](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) return false;
        int code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            std::string key = columnText(statement, 0);
            if (!seen.insert(key).second) {
                code = SQLITE_DONE;
                break;
            }
            PrefValue value;
            if (readRowValue(statement, value))
                out.rows.emplace_back(std::move(key), std::move(value));
            else
                ++out.unreadableRows;
        }
        sqlite3_finalize(statement);
        return code == SQLITE_DONE;
    };
    if (scan("SELECT key, type, value FROM prefs ORDER BY key")) {
        out.totalRows = static_cast<int>(seen.size());
    } else {
        out.damagedPages = true;
        scan("SELECT key, type, value FROM prefs ORDER BY key DESC");
    }
    sqlite3_close_v2(db);
    if (hasWal) std::filesystem::remove(companion("-shm"), error);
    return out;
}

bool PrefsDatabase::prepareStatements() {
    auto prepare = [&](const char* sql, sqlite3_stmt** statement) {
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    };
    return prepare("BEGIN IMMEDIATE", &begin_) && prepare("COMMIT", &commit_) &&
           prepare("ROLLBACK", &rollback_) &&
           prepare("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &upsert_) &&
           prepare("DELETE FROM prefs WHERE key = ?1", &erase_) && prepare("DELETE FROM prefs", &eraseAll_);
}

PrefsDatabase::~PrefsDatabase() {
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, erase_, eraseAll_}) {
        sqlite3_finalize(statement);
    }
    // The last connection to close folds the WAL back into the main file.
    sqlite3_close_v2(db_);
}

bool PrefsDatabase::step(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    return code == SQLITE_DONE || code == SQLITE_ROW;
}

bool PrefsDatabase::begin() {
    return step(begin_);
}
bool PrefsDatabase::commit() {
    return step(commit_);
}
bool PrefsDatabase::eraseAll() {
    return step(eraseAll_);
}

void PrefsDatabase::rollback() {
    if (!sqlite3_get_autocommit(db_)) step(rollback_);
}

bool PrefsDatabase::upsert(std::string_view key, const PrefValue& value) {
    // The key outlives the step, so SQLite need not copy it.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(prefType(value)));
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert_, 3, *number);
    } else if (const float* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(upsert_, 3, *real);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(upsert_, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    return step(upsert_);
}

bool PrefsDatabase::erase(std::string_view key) {
    sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return step(erase_);
}

std::string PrefsDatabase::lastError() const {
    return sqlite3_errmsg(db_);
}

std::filesystem::path PrefsDatabase::moveAside(const std::filesystem::path& file) {
    std::filesystem::path target = file;
    target += ".broken-" + timestampSuffix();
    std::error_code error;
    for (int n = 2; std::filesystem::exists(target, error); ++n) {
        target = file;
        target += cat(".broken-", timestampSuffix(), "-", n);
    }
    std::filesystem::rename(file, target, error);
    if (error) {
        logError("preferences: cannot move damaged ", file.string(), " aside: ", error.message());
        return {};
    }
    // A stale WAL must not be replayed onto the fresh file that takes this name; keep it with its database.
    auto companion = [&](const char* suffix) {
        auto path = file;
        path += suffix;
        return path;
    };
    std::filesystem::path wal = companion("-wal");
    if (std::filesystem::exists(wal, error)) {
        auto walTarget = target;
        walTarget += "-wal";
        std::filesystem::rename(wal, walTarget, error);
        if (error) std::filesystem::remove(wal, error);
    }
    std::filesystem::remove(companion("-shm"), error);
    return target;
}

}  // namespace eng
