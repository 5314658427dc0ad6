/*
 * Turns loosely written resource paths into files under one root and loads them as bytes, text or
 * JSON. A path is first normalised, then tried on disk as written, and only if that fails looked
 * up in a lower-case index built by walking the root once. The loaders all go through resolve(),
 * with JSON built on top of the cached text. The index and caches are mutable state filled by
 * const methods, and they go stale when files change until refresh() empties them.
 */
#include "engine/core/resources.h"

#include <algorithm>

#include "engine/core/file_io.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace eng {

namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) {}

void Resources::setRoot(fs::path root) {
    root_ = std::move(root);
    refresh();
}

// The folder is not walked here; the next lookup that needs the index rebuilds it.
void Resources::refresh() {
    indexed_ = false;
    index_.clear();
    clearCache();
}

// Remembered JSON failures go too, so those paths are tried again. Documents already handed out
// live on through their shared pointers.
void Resources::clearCache() {
    textCache_.clear();
    jsonCache_.clear();
}

std::string Resources::lower(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, which a plain char above 127 can be, hence the
    // unsigned parameter.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Empty steps and "." are dropped, so "ui\./Panel//a" becomes "ui/Panel/a". A ".." step is refused
// rather than resolved, even in "a/../b", which would stay inside the root.
std::optional<std::string> Resources::normalise(std::string_view path) {
    std::string text(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    // A colon in second place marks a Windows drive path such as "C:/x".
    if (text.empty() || text.front() == '/' || (text.size() > 1 && text[1] == ':')) return std::nullopt;
    std::string out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t slash = text.find('/', start);
        std::string step = text.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (step == "..") return std::nullopt;
        if (!step.empty() && step != ".") {
            if (!out.empty()) out += '/';
            out += step;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (out.empty()) return std::nullopt;
    return out;
}

void Resources::buildIndex() const {
    // Set before the root is checked, so a missing root costs one attempt and not one for each
    // lookup.
    indexed_ = true;
    index_.clear();
    std::error_code ec;
    if (root_.empty() || !fs::is_directory(root_, ec)) return;
    for (auto it = fs::recursive_directory_iterator(root_, fs::directory_options::skip_permission_denied, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // The iterator's paths all start with root_, so the lexical form is exact; fs::relative would
        // resolve every component of every file through the file system (thousands of calls at start-up).
        std::string relative = it->path().lexically_relative(root_).generic_string();
        if (relative.empty()) continue;
        std::string key = relative;
        size_t slash = key.rfind('/');
        size_t dot = key.rfind('.');
        // Only a dot after the last slash starts an extension: "ui/Panel.json" is filed under
        // "ui/panel", while "v1.2/readme" keeps its whole name.
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) key.resize(dot);
        index_[lower(key)].push_back(relative);
    }
    // Directory order is unspecified; sorting makes the choice between files that share a key
    // repeatable.
    for (auto& [key, files] : index_) std::sort(files.begin(), files.end());
}

std::optional<fs::path> Resources::resolve(std::string_view path,
                                           std::initializer_list<std::string_view> extensions) const {
    auto clean = normalise(path);
    if (!clean) {
        logWarn("resource path refused: '", path, "'");
        return std::nullopt;
    }
    // The path as written, when it names a file: no index is needed for it (nearly every lookup at
    // start-up), and the folder walk waits for a lookup that needs a different case or extension.
    auto asWritten = [&](const std::string& relative) -> std::optional<fs::path> {
        std::error_code ec;
        fs::path file = root_ / relative;
        if (fs::is_regular_file(file, ec)) return file;
        return std::nullopt;
    };
    {
        size_t lastSlash = clean->rfind('/');
        size_t lastDot = clean->rfind('.');
        const bool hasOwnExt =
            lastDot != std::string::npos && (lastSlash == std::string::npos || lastDot > lastSlash);
        if (hasOwnExt) {
            // A miss is not final: the index may still hold the file in another case.
            if (auto found = asWritten(*clean)) return found;
        } else if (extensions.size() > 0) {
            // Only the first extension: a later one may not win over the first in another case.
            if (auto found = asWritten(*clean + std::string(*extensions.begin()))) return found;
        }
    }
    if (!indexed_) buildIndex();
    std::string key = lower(*clean);
    // A path may carry its own extension.
    std::string withoutExt = key;
    std::string ownExt;
    size_t slash = key.rfind('/');
    size_t dot = key.rfind('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        withoutExt = key.substr(0, dot);
        ownExt = key.substr(dot);
    }
    // The first file whose lower-cased name ends in ext, which must be lower case already; an
    // empty ext takes the first file.
    auto pick = [&](const std::vector<std::string>& files, std::string_view ext) -> std::optional<fs::path> {
        for (auto& file : files) {
            std::string lowered = lower(file);
            if (ext.empty() || (lowered.size() >= ext.size() &&
                                lowered.compare(lowered.size() - ext.size(), ext.size(), ext) == 0))
                return root_ / file;
        }
        return std::nullopt;
    };
    // The last dot may belong to the name instead. "data/level.2" is first sought as "data/level"
    // with extension ".2", then below as the full key, which finds "data/level.2.json".
    if (!ownExt.empty()) {
        auto it = index_.find(withoutExt);
        if (it != index_.end()) {
            if (auto found = pick(it->second, ownExt)) return found;
        }
    }
    auto it = index_.find(key);
    if (it == index_.end()) return std::nullopt;
    if (extensions.size() == 0) return pick(it->second, {});
    // The caller's order decides before the file order does, so ".json" beats ".txt" when both
    // exist.
    for (auto ext : extensions) {
        if (auto found = pick(it->second, lower(ext))) return found;
    }
    return std::nullopt;
}

// Bytes are not cached; each call reads the file again.
std::optional<std::vector<unsigned char>> Resources::loadBytes(
    std::string_view path, std::initializer_list<std::string_view> extensions) const {
    auto file = resolve(path, extensions);
    if (!file) return std::nullopt;
    auto read = readFile(*file);
    if (!read) {
        logWarn("resource unreadable: ", read.error);
        return std::nullopt;
    }
    return std::vector<unsigned char>(read.bytes->begin(), read.bytes->end());
}

// The cache key is the path as given, so two spellings of one file are held twice. Failures are
// not remembered here.
std::optional<std::string> Resources::loadText(std::string_view path) const {
    std::string key(path);
    if (auto it = textCache_.find(key); it != textCache_.end()) return it->second;
    // The empty extension comes last and accepts any file of that name once the other two have
    // failed.
    auto file = resolve(path, {".json", ".txt", ""});
    if (!file) return std::nullopt;
    auto read = readFile(*file);
    if (!read) {
        logWarn("resource unreadable: ", read.error);
        return std::nullopt;
    }
    return textCache_[key] = std::move(*read.bytes);
}

std::shared_ptr<const nlohmann::json> Resources::loadJson(std::string_view path) const {
    std::string key(path);
    if (auto it = jsonCache_.find(key); it != jsonCache_.end()) return it->second;
    auto text = loadText(path);
    if (!text) {
        // A stored null makes later calls return at once, without another search or log line.
        jsonCache_[key] = nullptr;
        return nullptr;
    }
    // parseJson's one line names the resource and the fault.
    auto parsed = parseJson(*text, cat("resource ", path));
    if (!parsed) {
        jsonCache_[key] = nullptr;
        return nullptr;
    }
    // Callers share this one document, so it is const.
    auto shared = std::make_shared<const nlohmann::json>(std::move(*parsed));
    jsonCache_[key] = shared;
    return shared;
}

}  // namespace eng
