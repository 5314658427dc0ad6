#pragma once
// The games' typed key-value store. Writes land in memory at once (reads see them) and reach the file when
// the frame loop calls commit(), as one transaction of the keys changed since the last commit; so a process
// killed at any moment loses at most the writes of its last frame and never leaves a damaged file.
// With no directory opened the store works in memory only, which is what tests and tools want.
// Main thread only, like the rest of the frame loop.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace eng {

class PrefsDatabase;

class Preferences {
  public:
    static constexpr const char* kFileName = "prefs.sqlite";

    Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences();  // closes, committing what is pending

    // Closes any open file (committing it) and drops what the store held, then loads <dir>/prefs.sqlite,
    // creating dir and file as needed. A damaged file is moved aside and the store starts empty. Returns
    // false when no file could be opened: the store then runs in memory only.
    bool open(const std::filesystem::path& dir);
    // Commits, closes the file and empties the store.
    void close();
    bool isPersistent() const { return database_ != nullptr; }
    // A store file made by open() waits for this to be synced to the disk (the program calls it once its
    // first frame is out); false while that has not succeeded, logged.
    bool settle();
    const std::filesystem::path& file() const { return file_; }  // empty when in memory only

    // A key read as a type it was not stored as gives the default.
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);

    bool hasKey(std::string_view key) const;  // of any type
    // The type a key is stored as, none when it is not stored.
    std::optional<PrefType> typeOf(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the changes since the last commit in one transaction. Called once a frame and at exit; cheap
    // when nothing changed. On failure the changes stay pending for the next call and false is returned.
    bool commit();
    std::size_t pendingChanges() const { return dirty_.size() + (wipePending_ ? 1 : 0); }

    // Every key, sorted by key.
    std::vector<PrefEntry> entries() const;
    // Grows with every change of any value (a set that changes something, a delete, a wipe, a reopen):
    // callers that keep something derived from stored values know cheaply when to look again.
    std::uint64_t revision() const { return revision_; }

  private:
    // Deliberately not noexcept: libstdc++ then keeps each key's hash in its node instead of rehashing keys
    // while it walks a bucket, which halves the cost of a set call on a large store.
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    // A deleted key stays as a tombstone until its delete is committed.
    struct Slot {
        PrefValue value;
        bool present = true;
        bool dirty = false;
    };
    using Map = std::unordered_map<std::string, Slot, StringHash, std::equal_to<>>;

    const PrefValue* find(std::string_view key) const;
    void set(std::string_view key, PrefValue value);
    void markDirty(Map::value_type& entry);
    void forgetCommitted();

    Map values_;
    // Node pointers stay valid while the map grows, and tombstones keep deleted nodes alive until commit.
    std::vector<Map::value_type*> dirty_;
    bool wipePending_ = false;
    std::uint64_t revision_ = 0;
    std::unique_ptr<PrefsDatabase> database_;
    std::filesystem::path file_;
    bool toldMemoryOnly_ = false;
    bool commitFailing_ = false;
};

// The process-wide store the game framework reaches statically. Committed again when the process exits.
Preferences& preferences();

}  // namespace eng
