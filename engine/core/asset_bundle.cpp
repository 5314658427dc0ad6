/*
 * Gives named access to assets stored either as a folder with a JSON manifest or as one archive
 * file. Opening reads only the index and builds a list of entries, leaving out those that are
 * malformed; contents are read on each loadBytes() call. An archive is a magic line, a one-line
 * JSON index and then the raw data, with offsets counted from the start of that data.
 * packArchive() writes the layout that openArchive() reads, so the two must change together. After
 * close() a bundle has no entries and refuses loads.
 */
#include "engine/core/asset_bundle.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace eng {

namespace {

// Sizes are compared first because this form of std::equal reads as many characters from b as a
// has. The casts matter too: tolower() is undefined for negative char values.
bool equalNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string bundleName(const std::filesystem::path& location) {
    std::string name = location.filename().string();
    // A path with a trailing slash has an empty filename, so "data/ui.bundle/" takes its name from
    // the parent path and becomes "ui".
    if (name.empty()) name = location.parent_path().filename().string();
    constexpr std::string_view suffix = ".bundle";
    // The strict comparison keeps a file called just ".bundle" from ending up with an empty name.
    if (name.size() > suffix.size() &&
        equalNoCase(std::string_view(name).substr(name.size() - suffix.size()), suffix))
        name.resize(name.size() - suffix.size());
    return name;
}

// Control characters (a NUL above all, which would cut the name short on its way to the file system) have no
// place in entry names or file paths.
bool hasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

}  // namespace

// Using the error_code overloads means a path that cannot be examined ends in the warning and a
// null result, not an exception.
std::shared_ptr<AssetBundle> AssetBundle::open(const std::filesystem::path& location) {
    std::error_code error;
    if (std::filesystem::is_directory(location, error)) return openFolder(location);
    if (std::filesystem::is_regular_file(location, error)) return openArchive(location);
    logWarn("asset bundle: nothing at ", location.string());
    return nullptr;
}

// Only exact duplicates are dropped. "A.png" and "a.png" can both be listed, and find() tells them
// apart.
void AssetBundle::addEntry(Entry entry) {
    for (const auto& known : entries_) {
        if (known.name == entry.name) {
            logWarn("asset bundle ", name_, ": entry \"", entry.name,
                    "\" is listed twice; the first is kept");
            return;
        }
    }
    entries_.push_back(std::move(entry));
}

// Returns null when the manifest itself is unusable, but a bad entry costs only that entry. Listed
// files are not checked for existence here; a missing one shows up when loadBytes() reads it.
std::shared_ptr<AssetBundle> AssetBundle::openFolder(const std::filesystem::path& folder) {
    const auto manifestFile = folder / kManifest;
    auto text = readFile(manifestFile);
    if (!text) {
        logWarn("asset bundle: ", folder.string(), " has no readable ", kManifest, " (", text.error, ")");
        return nullptr;
    }
    auto manifest = parseJson(*text.bytes, manifestFile.string());
    if (!manifest) return nullptr;
    // Calling find() before the is_object() test is fine: on any other JSON type it returns end().
    auto list = manifest->find("entries");
    if (!manifest->is_object() || list == manifest->end() || !list->is_array()) {
        logWarn("asset bundle: ", manifestFile.string(), " has no \"entries\" array");
        return nullptr;
    }
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->name_ = bundleName(folder);
    bundle->location_ = folder;
    for (const auto& item : *list) {
        std::string name = jsonGet<std::string>(item, "name", std::string());
        if (name.empty()) {
            logWarn("asset bundle ", bundle->name_, ": an entry without a name is left out");
            continue;
        }
        // "file" is optional, and without it the entry name doubles as the relative path.
        std::string file = jsonGet<std::string>(item, "file", name);
        if (hasControlCharacter(name) || hasControlCharacter(file)) {
            logWarn("asset bundle ", bundle->name_,
                    ": an entry name or file with control characters is left out");
            continue;
        }
        auto safe = Resources::normalise(file);
        // An empty result would stand for the bundle folder itself, not a file in it.
        if (!safe || safe->empty()) {
            logWarn("asset bundle ", bundle->name_, ": entry \"", name,
                    "\" points outside the bundle; left out");
            continue;
        }
        bundle->addEntry(Entry{name, folder / *safe, 0, 0});
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::openArchive(const std::filesystem::path& file) {
    // Binary mode keeps line endings untranslated, so stream positions match the byte offsets in
    // the index.
    std::ifstream in(file, std::ios::binary);
    std::string magic, indexLine;
    if (!in || !std::getline(in, magic) || magic != kMagic) {
        logWarn("asset bundle: ", file.string(), " is not a bundle archive");
        return nullptr;
    }
    if (!std::getline(in, indexLine)) {
        logWarn("asset bundle: ", file.string(), " has no index");
        return nullptr;
    }
    auto index = parseJson(indexLine, file.string());
    if (!index) return nullptr;
    auto list = index->find("entries");
    if (!index->is_object() || list == index->end() || !list->is_array()) {
        logWarn("asset bundle: ", file.string(), " has no \"entries\" array");
        return nullptr;
    }
    std::error_code error;
    const std::uint64_t fileSize = std::filesystem::file_size(file, error);
    std::shared_ptr<AssetBundle> bundle(new AssetBundle());
    bundle->name_ = bundleName(file);
    bundle->location_ = file;
    bundle->archive_ = true;
    // The two extra bytes are the newlines getline() removed: a 10-byte magic and a 50-byte index
    // put the data at 62.
    bundle->dataStart_ = magic.size() + 1 + indexLine.size() + 1;
    const std::uint64_t dataSize = fileSize > bundle->dataStart_ ? fileSize - bundle->dataStart_ : 0;
    for (const auto& item : *list) {
        std::string name = jsonGet<std::string>(item, "name", std::string());
        // A missing offset or size becomes the largest value, which the range check below always
        // refuses.
        auto offset = jsonGet<std::uint64_t>(item, "offset", UINT64_MAX);
        auto size = jsonGet<std::uint64_t>(item, "size", UINT64_MAX);
        if (hasControlCharacter(name)) {
            logWarn("asset bundle ", bundle->name_, ": an entry name with control characters is left out");
            continue;
        }
        // Subtracting avoids the overflow that offset + size could have, and the first test keeps
        // the subtraction from going below zero. With 100 data bytes, offset 90 and size 20 fail
        // because only 10 remain; an empty entry at offset 100 passes.
        if (name.empty() || offset > dataSize || size > dataSize - offset) {
            logWarn("asset bundle ", bundle->name_, ": entry \"", name, "\" lies outside the data; left out");
            continue;
        }
        bundle->addEntry(Entry{name, {}, offset, size});
    }
    // Reading an index line with no newline after it leaves the end-of-file flag set.
    in.clear();
    bundle->archiveStream_ = std::move(in);
    return bundle;
}

// Entries are laid end to end in the given order: sizes 3 and 5 get offsets 0 and 3. The index
// must stay on a single line, because openArchive() reads it with one getline().
std::string AssetBundle::packArchive(const std::vector<std::pair<std::string, std::string>>& entries) {
    nlohmann::json list = nlohmann::json::array();
    std::uint64_t offset = 0;
    std::string data;
    for (const auto& [name, bytes] : entries) {
        list.push_back({{"name", name}, {"offset", offset}, {"size", bytes.size()}});
        offset += bytes.size();
        data += bytes;
    }
    nlohmann::json index = {{"entries", std::move(list)}};
    return std::string(kMagic) + "\n" + dumpJson(index) + "\n" + data;
}

bool AssetBundle::writeArchive(const std::filesystem::path& file,
                               const std::vector<std::pair<std::string, std::string>>& entries) {
    auto written = writeFileAtomic(file, packArchive(entries));
    if (!written) logError("asset bundle: could not write ", written.error);
    return written.ok();
}

std::vector<std::string> AssetBundle::entryNames() const {
    std::vector<std::string> names;
    for (const auto& entry : entries_) names.push_back(entry.name);
    return names;
}

// The exact pass runs over the whole list first, so asking for "a.png" finds it even when "A.png"
// is listed earlier. The pointer refers into entries_ and is invalid once that list changes or is
// cleared.
const AssetBundle::Entry* AssetBundle::find(std::string_view entry) const {
    for (const auto& known : entries_) {
        if (known.name == entry) return &known;
    }
    for (const auto& known : entries_) {
        if (equalNoCase(known.name, entry)) return &known;
    }
    return nullptr;
}

std::optional<std::string> AssetBundle::loadBytes(std::string_view entry) const {
    // Checked before the lookup, because close() empties the list and the entry would otherwise
    // seem never to have existed. An unknown name returns nullopt without a log line, leaving it
    // to the caller to report.
    if (closed_) {
        logWarn("asset bundle ", name_, ": closed; \"", entry, "\" cannot be loaded");
        return std::nullopt;
    }
    const Entry* found = find(entry);
    if (!found) return std::nullopt;
    if (!archive_) {
        auto read = readFile(found->file);
        if (!read) logWarn("asset bundle ", name_, ": cannot read entry \"", found->name, "\": ", read.error);
        return std::move(read.bytes);
    }
    // All loads from an archive share this stream and its position, so although the method is
    // const, calls on one bundle must not overlap.
    std::ifstream& in = archiveStream_;
    // A failed read leaves error flags behind that would make every later load fail too.
    in.clear();
    std::string bytes(found->size, '\0');
    in.seekg(static_cast<std::streamoff>(dataStart_ + found->offset));
    in.read(bytes.data(), static_cast<std::streamsize>(found->size));
    // A short read also sets the fail flag, so an archive truncated after opening gives nullopt
    // instead of bytes padded with zeros.
    if (!in) {
        logWarn("asset bundle ", name_, ": reading \"", found->name, "\" failed");
        return std::nullopt;
    }
    return bytes;
}

// Strings already returned by loadBytes() are copies and stay valid; pointers from find() do not.
void AssetBundle::close() {
    closed_ = true;
    entries_.clear();
    archiveStream_.close();
}

}  // namespace eng
