#pragma once
// Resources by path under one root folder. Lookups ignore case and may leave out the extension
// ("prefab/Panel" finds "Prefab/panel.json"); "..", absolute paths and anything outside the root are
// refused with a log line. Text and parsed JSON are cached.
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class Resources {
  public:
    explicit Resources(std::filesystem::path root = {});

    void setRoot(std::filesystem::path root);
    const std::filesystem::path& root() const { return root_; }
    // Re-reads the folder (call after files were added or removed at run time).
    void refresh();

    // A clean relative form: separators unified, "." dropped; empty when the path is refused.
    static std::optional<std::string> normalise(std::string_view path);

    // The file for path. With extensions given, only those are tried (in order) when the path has none
    // of its own; without, any file whose name without extension matches.
    std::optional<std::filesystem::path> resolve(
        std::string_view path, std::initializer_list<std::string_view> extensions = {}) const;
    bool exists(std::string_view path, std::initializer_list<std::string_view> extensions = {}) const {
        return resolve(path, extensions).has_value();
    }
    std::optional<std::string> loadText(std::string_view path) const;
    std::optional<std::vector<unsigned char>> loadBytes(
        std::string_view path, std::initializer_list<std::string_view> extensions = {}) const;
    // Parsed JSON (".json" preferred); nullptr when missing or malformed (logged once per path).
    std::shared_ptr<const nlohmann::json> loadJson(std::string_view path) const;
    void clearCache();

  private:
    void buildIndex() const;
    static std::string lower(std::string_view text);

    std::filesystem::path root_;
    mutable bool indexed_ = false;
    // lower-case relative path without extension -> relative paths as on disk (with extension)
    mutable std::unordered_map<std::string, std::vector<std::string>> index_;
    mutable std::unordered_map<std::string, std::string> textCache_;
    mutable std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> jsonCache_;
};

}  // namespace eng
