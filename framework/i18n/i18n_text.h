#pragma once
// The pure rules of the localisation family: which language a system language maps to, how a table member
// becomes text and how "#0", "#1", ... placeholders are filled.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Placeholder values. An absent entry (nullopt) removes its placeholder; an empty one ends the filling.
using I18nParams = std::vector<std::optional<std::string>>;

namespace i18n_text {

inline constexpr const char* kChinese = "zh";
inline constexpr const char* kEnglish = "en";

// "zh" when the system language's name contains "Chinese" (any script or region), else "en".
std::string languageForSystem(std::string_view systemLanguageName);

// The text of table[key]; a member that is not a string reads as its JSON text. nullopt when the table is
// not an object or lacks the key.
std::optional<std::string> memberText(const nlohmann::json& table, std::string_view key);

// Replaces every "#i" by params[i] for i = 0, 1, ... up to the first empty entry.
std::string fillPlaceholders(std::string text, const I18nParams& params);

// The resource paths of one module root ("Q5_BLOCK/i18n/res/label/zh", ".../sprite/zh/set").
std::string labelTablePath(std::string_view root, std::string_view language);
std::string picturePath(std::string_view root, std::string_view language, std::string_view name);

}  // namespace i18n_text
