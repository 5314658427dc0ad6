/*
 * Checks how a locale string becomes an English language name, and which source supplies the
 * locale. The table cases call the mapping directly. The SystemLanguage cases set LC_ALL,
 * LC_MESSAGES and LANG through a guard that puts the old values back, then read the result. An
 * explicit override ranks above the variables.
 */
#include "engine/sys/language.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct LocaleCase {
    const char* locale;
    const char* name;
};

class LanguageFromLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageFromLocale, NamesTheLanguage) {
    EXPECT_EQ(eng::languageNameFromLocale(GetParam().locale), GetParam().name) << GetParam().locale;
}

// For Chinese the region picks the script (CN and SG simplified, TW and HK traditional), but a
// script tag wins, so zh-Hant-CN is traditional and a bare ZH names no script. Encoding and @
// suffixes change nothing, and unknown codes fall back to English.
INSTANTIATE_TEST_SUITE_P(Locales, LanguageFromLocale,
                         ::testing::Values(LocaleCase{"zh_CN.UTF-8", "Chinese (Simplified)"},
                                           LocaleCase{"zh_SG", "Chinese (Simplified)"},
                                           LocaleCase{"zh_TW.Big5", "Chinese (Traditional)"},
                                           LocaleCase{"zh_HK.UTF-8", "Chinese (Traditional)"},
                                           LocaleCase{"zh-Hant-CN", "Chinese (Traditional)"},
                                           LocaleCase{"ZH", "Chinese"}, LocaleCase{"en_US.UTF-8", "English"},
                                           LocaleCase{"de_AT@euro", "German"}, LocaleCase{"fr", "French"},
                                           LocaleCase{"ja_JP.eucJP", "Japanese"}, LocaleCase{"C", "English"},
                                           LocaleCase{"POSIX", "English"}, LocaleCase{"", "English"},
                                           LocaleCase{"xx_YY", "English"}));

// Restores one environment variable when the test ends, so tests do not leak locale into each other.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // Null removes the variable, which is a different case from setting it to an empty string.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(SystemLanguage, LcAllWinsOverLcMessagesAndLang) {
    ScopedEnv all("LC_ALL", "zh_CN.UTF-8"), messages("LC_MESSAGES", "de_DE"), lang("LANG", "fr_FR");
    EXPECT_EQ(eng::systemLanguage(), "Chinese (Simplified)");
}

TEST(SystemLanguage, EmptyVariablesAreSkipped) {
    ScopedEnv all("LC_ALL", ""), messages("LC_MESSAGES", nullptr), lang("LANG", "zh_TW.UTF-8");
    EXPECT_EQ(eng::systemLanguage(), "Chinese (Traditional)");
}

TEST(SystemLanguage, NoLocaleMeansEnglish) {
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", nullptr);
    EXPECT_EQ(eng::systemLanguage(), "English");
}

TEST(SystemLanguage, OverrideBeatsTheEnvironmentUntilCleared) {
    ScopedEnv all("LC_ALL", "en_GB.UTF-8");
    eng::setSystemLanguageOverride("Chinese (Simplified)");
    EXPECT_EQ(eng::systemLanguage(), "Chinese (Simplified)");
    // The override is process-wide, so clearing it also keeps it out of later tests.
    eng::setSystemLanguageOverride("");
    EXPECT_EQ(eng::systemLanguage(), "English");
}

}  // namespace
