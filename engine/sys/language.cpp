/*
 * Finds the display name of the player's language. systemLanguage() returns the override as it
 * stands, or takes the first non-empty locale variable and maps it through
 * languageNameFromLocale(). That function cuts the locale into language and remainder, and only
 * Chinese looks at the remainder.
 */
#include "engine/sys/language.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace eng {
namespace {

std::string& languageOverride() {
    static std::string name;
    return name;
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// `rest` is what follows the language code: "TW" for zh_TW, "Hans_HK" for zh_Hans_HK. The latter
// is Simplified because the script is tested before the region.
std::string chineseName(std::string_view rest) {
    // Script beats region: zh_TW@... is rare, but "zh_Hans_HK" style tags name the script outright.
    const std::string tail = lower(rest);
    if (tail.find("hant") != std::string::npos) return "Chinese (Traditional)";
    if (tail.find("hans") != std::string::npos) return "Chinese (Simplified)";
    if (tail.starts_with("tw") || tail.starts_with("hk") || tail.starts_with("mo"))
        return "Chinese (Traditional)";
    if (tail.starts_with("cn") || tail.starts_with("sg")) return "Chinese (Simplified)";
    // A bare "zh" or another region still keeps the "Chinese" prefix.
    return "Chinese";
}

}  // namespace

std::string languageNameFromLocale(std::string_view locale) {
    // Strip ".codeset" and "@modifier"; what remains is language[_territory].
    const auto cut = locale.find_first_of(".@");
    // With neither mark present, `cut` is npos and the whole locale is kept.
    const std::string_view tag = locale.substr(0, cut);
    const auto split = tag.find_first_of("_-");
    const std::string language = lower(tag.substr(0, split));
    const std::string_view rest =
        split == std::string_view::npos ? std::string_view{} : tag.substr(split + 1);

    // Must come before the table, which has no "zh" entry and would let Chinese fall through to
    // English.
    if (language == "zh") return chineseName(rest);

    static constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kNames{{
        {"en", "English"},   {"de", "German"},     {"fr", "French"},     {"es", "Spanish"},
        {"it", "Italian"},   {"pt", "Portuguese"}, {"ru", "Russian"},    {"ja", "Japanese"},
        {"ko", "Korean"},    {"ar", "Arabic"},     {"nl", "Dutch"},      {"pl", "Polish"},
        {"tr", "Turkish"},   {"sv", "Swedish"},    {"da", "Danish"},     {"nb", "Norwegian"},
        {"no", "Norwegian"}, {"fi", "Finnish"},    {"cs", "Czech"},      {"el", "Greek"},
        {"he", "Hebrew"},    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"th", "Thai"},
        {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"ro", "Romanian"},   {"bg", "Bulgarian"},
        {"sk", "Slovak"},    {"hi", "Hindi"},
    }};
    // Codes must match in full, so "C", "POSIX" and three-letter codes end up as English.
    for (const auto& [code, name] : kNames)
        if (language == code) return std::string(name);
    return "English";
}

std::string systemLanguage() {
    if (!languageOverride().empty()) return languageOverride();
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides even when its language is unknown: LC_ALL=C gives
        // English whatever LANG says.
        if (value && *value) return languageNameFromLocale(value);
    }
    return "English";
}

void setSystemLanguageOverride(std::string languageName) {
    languageOverride() = std::move(languageName);
}

}  // namespace eng
