/*
 * Maps system languages, reads table members, fills placeholders and builds resource paths,
 * without keeping any state.
 */
#include "framework/i18n/i18n_text.h"

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace i18n_text {

std::string languageForSystem(std::string_view systemLanguageName) {
    // The match is case-sensitive: "ChineseSimplified" gives "zh", "chinese" gives "en".
    return systemLanguageName.find("Chinese") != std::string_view::npos ? kChinese : kEnglish;
}

std::optional<std::string> memberText(const nlohmann::json& table, std::string_view key) {
    if (!table.is_object()) return std::nullopt;
    const auto it = table.find(key);
    if (it == table.end()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return eng::dumpJson(*it);
}

namespace {
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    // Searching resumes behind the inserted text, so a value that itself contains the placeholder
    // cannot loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

std::string fillPlaceholders(std::string text, const I18nParams& params) {
    // "#0 of #1" with "3" and "10" becomes "3 of 10"; with "3" and an empty value the loop stops
    // at i = 1 and gives "3 of #1".
    for (size_t i = 0; i < params.size(); ++i) {
        // An empty value means "no more values": tables rely on it to leave later placeholders visible.
        if (params[i] && params[i]->empty()) break;
        replaceAll(text, eng::cat('#', i), params[i].value_or(std::string()));
    }
    return text;
}

std::string labelTablePath(std::string_view root, std::string_view language) {
    return eng::cat(root, "/i18n/res/label/", language);
}

std::string picturePath(std::string_view root, std::string_view language, std::string_view name) {
    return eng::cat(root, "/i18n/res/sprite/", language, '/', name);
}

}  // namespace i18n_text
