#pragma once
// The localisation family: the classic mode's copy, reading "Q5_BNormal/i18n/...". Its language is the app's
// language: the hub's loading scene chooses it first, and the hub and the modes read `language()` to pick
// Chinese or English art.
#include "framework/i18n/i18n_family.h"

class Q5_BNormal_i18nMgr : public I18nManager<Q5_BNormal_i18nMgr> {
  public:
    static constexpr const char* baseName = "Q5_BNormal";
    static I18nCatalogue& catalogue();
};

class Q5_BNormal_i18nLabel final : public I18nLabelOf<Q5_BNormal_i18nMgr> {};
class Q5_BNormal_i18nSprite final : public I18nSpriteOf<Q5_BNormal_i18nMgr> {};
struct Q5_BNormal_I18nSetPropertyAttribute final : I18nSetPropertyAttribute {
    using I18nSetPropertyAttribute::I18nSetPropertyAttribute;
};
