/*
 * Keeps all preferences in memory and uses an SQLite file as their store. open() loads the rows
 * into values_, which the getters read without touching the file. Setters and deletes change a
 * slot and list it in dirty_; commit() then writes the listed slots in one transaction and clears
 * the list, or leaves it for another try. A deleted key stays as a slot that is not present until
 * a commit has erased its row. Without a database the same calls work, but nothing reaches a disk.
 */
#include "engine/prefs/preferences.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/prefs_database.h"

namespace eng {
namespace {
// Floats compare by bits: -0.0 must replace 0.0, and a NaN equals itself.
bool sameValue(const PrefValue& a, const PrefValue& b) {
    // A change of type is a change of value: the int 1 and the float 1.0 are not the same.
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}
}  // namespace

Preferences::Preferences() = default;

Preferences::~Preferences() {
    close();
}

// True means a writable database stands behind the values. After false the store can still be
// used, but changes stay in memory.
bool Preferences::open(const std::filesystem::path& dir) {
    // Commits to the previous file and empties the map, so keys of two folders do not mix.
    close();
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        logError("preferences: cannot create ", dir.string(), ": ", error.message(),
                 "; keeping values in memory");
        return false;
    }
    std::filesystem::path file = dir / kFileName;
    // SQLite would open such a file read-only and fail only at the first commit; say so once, up front,
    // and play from what the file holds.
    const bool fileExists = std::filesystem::exists(file, error);
    // The folder is tested as well as the file, because SQLite creates its journal beside the
    // database.
    if (::access(dir.c_str(), W_OK) != 0 || (fileExists && ::access(file.c_str(), W_OK) != 0)) {
        auto read = fileExists ? PrefsDatabase::readOnly(file) : PrefsDatabase::OpenResult{};
        for (auto& [key, value] : read.rows) values_.emplace(std::move(key), Slot{std::move(value)});
        logError("preferences: ", fileExists ? file.string() : dir.string(),
                 " is read-only; playing from memory with ", values_.size(),
                 " stored keys, nothing will be saved");
        // The error above has told the user already, so markDirty() need not log its own notice.
        toldMemoryOnly_ = true;
        return false;
    }
    auto opened = PrefsDatabase::open(file);
    if (opened.status == PrefsDatabase::OpenStatus::Damaged) {
        // The damaged file has to be out of the way before the second open(), which then starts a
        // new one under the same name.
        std::filesystem::path aside = PrefsDatabase::moveAside(file);
        if (aside.empty()) return false;
        const std::string damage = opened.reason;
        const bool corrupt = opened.corrupt;
        // Salvage is tried just for a corrupt file of our own; a file that is something else holds
        // no keys to recover.
        auto salvaged = corrupt ? PrefsDatabase::salvage(aside) : PrefsDatabase::Salvage{};
        opened = PrefsDatabase::open(file);
        if (opened.status == PrefsDatabase::OpenStatus::Ok && !salvaged.rows.empty()) {
            PrefsDatabase& fresh = *opened.database;
            // Once one step fails, copied stays false and the remaining upserts are skipped.
            bool copied = fresh.begin();
            for (const auto& [key, value] : salvaged.rows) copied = copied && fresh.upsert(key, value);
            if (copied && fresh.commit()) {
                // The rows are taken over only after the commit. Otherwise memory would treat them
                // as stored while the new file lacked them, and setting the same value again would
                // not write it.
                opened.rows = std::move(salvaged.rows);
            } else {
                fresh.rollback();
                logError("preferences: cannot store the salvaged keys in ", file.string(), ": ",
                         fresh.lastError());
            }
        }
        // Counts what the new file really holds, which is 0 when the copy failed. With 10 rows in
        // the damaged file and 7 copied, the log says "kept 7 keys, 3 lost".
        const int kept = static_cast<int>(opened.rows.size());
        std::string lost = "nothing read from a file that is not ours";
        if (corrupt && salvaged.totalRows) {
            lost = cat(*salvaged.totalRows - kept, " lost");
        } else if (corrupt) {
            // The total is unknown here, so no number of lost keys can be given.
            lost = "lost those on its damaged pages";
            if (salvaged.unreadableRows > 0)
                lost += cat(" and ", salvaged.unreadableRows, " unreadable rows");
        }
        logWarn("preferences: ", file.string(), " is damaged (", damage, "); moved to ", aside.string(),
                "; kept ", kept, " keys, ", lost);
    }
    // Also reached after the damage branch, when the second open() did not succeed.
    if (opened.status != PrefsDatabase::OpenStatus::Ok) {
        // An I/O error or a full disk is no damage: what the file holds is still the saved game, so it is
        // read as a read-only folder's would be and played on from memory.
        auto read = std::filesystem::exists(file, error) ? PrefsDatabase::readOnly(file)
                                                         : PrefsDatabase::OpenResult{};
        for (auto& [key, value] : read.rows) values_.emplace(std::move(key), Slot{std::move(value)});
        logError("preferences: cannot open ", file.string(), " for writing (", opened.reason,
                 "); playing from memory with ", values_.size(), " stored keys, nothing will be saved");
        toldMemoryOnly_ = true;
        return false;
    }
    // The row count is known, so the map is sized once instead of growing while it fills.
    values_.reserve(opened.rows.size());
    for (auto& [key, value] : opened.rows) values_.emplace(std::move(key), Slot{std::move(value)});
    database_ = std::move(opened.database);
    file_ = std::move(file);
    logInfo("preferences: ", values_.size(), " keys from ", file_.string());
    return true;
}

// The commit comes first because it needs the database and reads the slots that dirty_ points to.
// The revision moves on since every value is about to vanish.
void Preferences::close() {
    commit();
    ++revision_;
    database_.reset();
    file_.clear();
    values_.clear();
    dirty_.clear();
    wipePending_ = false;
    commitFailing_ = false;
}

// The one place that hides deleted slots awaiting a commit, so the getters, typeOf() and hasKey()
// treat such a key as absent.
const PrefValue* Preferences::find(std::string_view key) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.present ? &it->second.value : nullptr;
}

std::optional<PrefType> Preferences::typeOf(std::string_view key) const {
    const PrefValue* value = find(key);
    return value ? std::optional<PrefType>(prefType(*value)) : std::nullopt;
}

// A key stored with another type gives the fallback and is not converted: after setFloat("x", 2),
// getInt("x", 7) returns 7. getFloat() and getString() follow the same rule.
int Preferences::getInt(std::string_view key, int fallback) const {
    const PrefValue* value = find(key);
    const int* number = value ? std::get_if<int>(value) : nullptr;
    return number ? *number : fallback;
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    const PrefValue* value = find(key);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const PrefValue* value = find(key);
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : std::string(fallback);
}

void Preferences::setInt(std::string_view key, int value) {
    set(key, value);
}
void Preferences::setFloat(std::string_view key, float value) {
    set(key, value);
}
void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

bool Preferences::hasKey(std::string_view key) const {
    return find(key) != nullptr;
}

// Adds the key, or overwrites its slot, which also revives a deleted one. The shortcut for equal
// values holds for clean slots alone: with 5 in the file, setting 7 and then 5 leaves the slot
// dirty, and the next commit writes 5.
void Preferences::set(std::string_view key, PrefValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), Slot{std::move(value)}).first;
    } else {
        Slot& slot = it->second;
        // A clean slot mirrors the file, so storing its own value again is no change to commit.
        if (slot.present && !slot.dirty && sameValue(slot.value, value)) return;
        slot.value = std::move(value);
        slot.present = true;
    }
    markDirty(*it);
}

// Hides the slot instead of erasing it, because commit() needs the key to delete its row. An
// absent key changes nothing, not even the revision.
void Preferences::deleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end() || !it->second.present) return;
    it->second.present = false;
    markDirty(*it);
}

// Forgets the pending changes as well, since the wipe overrides them. dirty_ must be emptied along
// with values_, as it points into that map. Keys set afterwards survive: deleteAll(), setInt("a",
// 1) and a commit leave just "a" in the file.
void Preferences::deleteAll() {
    ++revision_;
    values_.clear();
    dirty_.clear();
    wipePending_ = true;
}

// The revision rises on each call, even for a slot already listed, because its value may have
// changed again.
void Preferences::markDirty(Map::value_type& entry) {
    ++revision_;
    if (!database_ && !toldMemoryOnly_) {
        toldMemoryOnly_ = true;
        logInfo("preferences: no data directory opened; values are kept in memory only");
    }
    // The flag is set exactly while the slot is in dirty_, so a key changed many times between
    // commits is written once, with its last value.
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    // Stores a pointer into the map, so a listed entry must not be erased before it leaves dirty_.
    dirty_.push_back(&entry);
}

bool Preferences::settle() {
    return !database_ || database_->settle(file_);
}

// Writes the pending changes as one transaction: either the file takes all of them or it stays as
// it was. False means they are kept for a later call.
bool Preferences::commit() {
    if (dirty_.empty() && !wipePending_) return true;
    if (!database_) {
        // With no file to write, the changes count as done; this also drops the slots of deleted
        // keys.
        forgetCommitted();
        return true;
    }
    // The wipe goes before the upserts, or it would remove the keys set after deleteAll().
    bool written = database_->begin() && (!wipePending_ || database_->eraseAll());
    for (auto it = dirty_.begin(); written && it != dirty_.end(); ++it) {
        const auto& [key, slot] = **it;
        written = slot.present ? database_->upsert(key, slot.value) : database_->erase(key);
    }
    written = written && database_->commit();
    if (!written) {
        // Logged once per failing streak: the same error every frame would drown the log.
        if (!commitFailing_) {
            logError("preferences: commit to ", file_.string(), " failed (", database_->lastError(),
                     "); keeping ", dirty_.size(), " changes for the next try");
        }
        commitFailing_ = true;
        // dirty_ and wipePending_ are left as they are, so the next commit repeats the whole set,
        // wipe included.
        database_->rollback();
        return false;
    }
    if (commitFailing_) logInfo("preferences: commit to ", file_.string(), " works again");
    commitFailing_ = false;
    forgetCommitted();
    return true;
}

// Makes the slots clean and removes those of deleted keys, whose rows are gone by now.
void Preferences::forgetCommitted() {
    for (Map::value_type* entry : dirty_) {
        entry->second.dirty = false;
        // The entry pointer is dead after this erase; nothing reads it again before dirty_ is
        // cleared.
        if (!entry->second.present) values_.erase(values_.find(entry->first));
    }
    dirty_.clear();
    wipePending_ = false;
}

std::vector<PrefEntry> Preferences::entries() const {
    std::vector<PrefEntry> list;
    for (const auto& [key, slot] : values_) {
        if (slot.present) list.push_back({key, prefType(slot.value), prefValueText(slot.value)});
    }
    // Sorted by key so that the listing does not depend on the map's own order.
    std::sort(list.begin(), list.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
    return list;
}

Preferences& preferences() {
    // Logging first makes the log's own statics older than the store, so the store may still log while it is
    // destroyed at exit.
    static const bool logReady = (logDebug("preferences: process-wide store created"), true);
    // Destroyed at exit, when the destructor commits the last changes through close().
    static Preferences store;
    (void)logReady;
    return store;
}

}  // namespace eng
