#pragma once
// The one way the engine reads and writes whole files. Failures come back as values that name the file
// and the cause; nothing throws.
//
// Reads take regular files only: a folder, a pipe or a device named where a file is expected is refused
// (a pipe would block the frame, a folder would throw from a stream).
//
// Writes are atomic: the bytes go to a temporary file in the target's folder, which is flushed, synced
// and checked before it is renamed over the target. A full disk or any other failure leaves the old file
// untouched and the temporary removed, and is reported.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct FileRead {
    std::optional<std::string> bytes;
    std::string error;  // empty on success
    explicit operator bool() const { return bytes.has_value(); }
};

struct FileWrite {
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

// At most `limit` bytes are accepted; a larger file is refused rather than truncated.
FileRead readFile(const std::filesystem::path& file, std::uint64_t limit = std::uint64_t{1} << 31);

// Synced: the new contents survive a power cut once this returns (saved games, downloads). Unsynced: they
// survive a kill but a power cut may leave the old file, nothing, or the new file with bad contents; for
// caches that check what they read, where a sync would only slow the write.
enum class Durability { Synced, Unsynced };

// Replaces `file` with `bytes`, never leaving a half-written file under its name. The parent folder must
// exist.
FileWrite writeFileAtomic(const std::filesystem::path& file, std::string_view bytes,
                          Durability durability = Durability::Synced);
// The same for contents in pieces (a header and the pixels it describes), written one after another
// without first being joined in memory.
FileWrite writeFileAtomic(const std::filesystem::path& file, std::initializer_list<std::string_view> parts,
                          Durability durability = Durability::Synced);

}  // namespace eng
