#pragma once
// The number-merge module's localisation copy. Its tables always come from "Q5_3_2048_ComRes", whatever game
// name the framework runs under (the board runs as "Q5_3_2048_3", the module menu as "Q5_3_2048_ComRes").
#include "framework/i18n/i18n_family.h"

class Q5_3_2048_ComRes_i18nMgr : public I18nManager<Q5_3_2048_ComRes_i18nMgr> {
  public:
    static constexpr const char* bundleName = "Q5_3_2048_ComRes";
    static I18nCatalogue& catalogue();
    // Unlike the shared family, these load the table when nothing has loaded it yet.
    static std::string getString(std::string_view key) {
        checkInit();
        return catalogue().getString(key);
    }
    static std::string getString(std::string_view key, const I18nParams& para) {
        checkInit();
        return catalogue().getString(key, para);
    }
};

class Q5_3_2048_ComRes_i18nLabel final : public I18nLabelOf<Q5_3_2048_ComRes_i18nMgr> {};
class Q5_3_2048_ComRes_i18nSprite final : public I18nSpriteOf<Q5_3_2048_ComRes_i18nMgr> {};
struct Q5_3_2048_ComRes_I18nSetPropertyAttribute final : I18nSetPropertyAttribute {
    using I18nSetPropertyAttribute::I18nSetPropertyAttribute;
};

// Makes "Q5_3_2048_ComRes_i18nLabel" and "Q5_3_2048_ComRes_i18nSprite" available to templates.
void registerNumberMergeI18nComponents();
