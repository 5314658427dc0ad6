#pragma once
// The player's system language as a display name ("English", "Chinese (Simplified)", ...). Games only ask
// whether the name starts with "Chinese", so every zh_* locale yields a name with that prefix.
#include <string>
#include <string_view>

namespace eng {

// Maps a POSIX locale ("zh_CN.UTF-8", "de_AT@euro", "C") to a language name; unknown ones give "English".
std::string languageNameFromLocale(std::string_view locale);

// The override when set, else the locale from LC_ALL, LC_MESSAGES or LANG (first non-empty, as POSIX
// resolves message locales).
std::string systemLanguage();

// An empty name removes the override.
void setSystemLanguageOverride(std::string languageName);

}  // namespace eng
