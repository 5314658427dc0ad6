#pragma once
// Packed groups of assets, found by entry name. Two forms:
//
//   Folder:  <name>.bundle/manifest.json  {"entries":[{"name":"bg","file":"audio/bg.wav"}, ...]}
//            ("file" is relative to the folder; when left out it is the name itself).
//   Archive: one file: the magic line "PBBUNDLE 1", then one line of JSON index
//            {"entries":[{"name":"bg","offset":0,"size":1234}, ...]}, then the data; offsets count from the
//            first byte after the index line.
//
// Names match exactly first, then without regard to case. An archive keeps its file open and only its index
// in memory, reading an entry when asked. A damaged bundle (bad magic, bad index, entries past the end of the
// data, unsafe file paths) is refused or loses the bad entries, with a log line each; nothing throws.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class AssetBundle {
  public:
    static constexpr std::string_view kMagic = "PBBUNDLE 1";
    static constexpr const char* kManifest = "manifest.json";

    struct Entry {
        std::string name;
        std::filesystem::path file;  // folder form
        std::uint64_t offset = 0;    // archive form
        std::uint64_t size = 0;
    };

    // A folder with a manifest or an archive file; nullptr (logged) when neither opens.
    static std::shared_ptr<AssetBundle> open(const std::filesystem::path& location);

    // The archive form of the given entries, in order.
    static std::string packArchive(const std::vector<std::pair<std::string, std::string>>& entries);
    static bool writeArchive(const std::filesystem::path& file,
                             const std::vector<std::pair<std::string, std::string>>& entries);

    // The bundle's name: its file or folder name without ".bundle".
    const std::string& name() const { return name_; }
    const std::filesystem::path& location() const { return location_; }
    bool isArchive() const { return archive_; }
    std::vector<std::string> entryNames() const;
    bool contains(std::string_view entry) const { return find(entry) != nullptr; }

    // The entry's bytes; nullopt when the bundle has no such entry, is closed or the read fails (logged).
    std::optional<std::string> loadBytes(std::string_view entry) const;
    std::optional<std::string> loadText(std::string_view entry) const { return loadBytes(entry); }

    // Forgets the index and closes the file; later loads fail. What was loaded stays valid (it is a copy).
    void close();
    bool isClosed() const { return closed_; }

  private:
    AssetBundle() = default;
    static std::shared_ptr<AssetBundle> openFolder(const std::filesystem::path& folder);
    static std::shared_ptr<AssetBundle> openArchive(const std::filesystem::path& file);
    const Entry* find(std::string_view entry) const;
    void addEntry(Entry entry);

    std::string name_;
    std::filesystem::path location_;
    bool archive_ = false;
    bool closed_ = false;
    std::uint64_t dataStart_ = 0;
    mutable std::ifstream
        archiveStream_;  // open while the bundle is, so a replaced file cannot shift offsets
    std::vector<Entry> entries_;
};

}  // namespace eng
