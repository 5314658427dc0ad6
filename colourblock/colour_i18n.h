#pragma once
// The colour-block game's localisation copy: its tables and pictures under "Q5_H_BlockColor/i18n/",
// whatever game name the framework holds, with its own language and registrations.
#include "framework/i18n/i18n_family.h"

class Q5_H_BlockColor_i18nMgr : public I18nManager<Q5_H_BlockColor_i18nMgr> {
  public:
    static constexpr const char* baseName = "Q5_H_BlockColor";
    static I18nCatalogue& catalogue();
};

class Q5_H_BlockColor_i18nLabel final : public I18nLabelOf<Q5_H_BlockColor_i18nMgr> {};
class Q5_H_BlockColor_i18nSprite final : public I18nSpriteOf<Q5_H_BlockColor_i18nMgr> {};
struct Q5_H_BlockColor_I18nSetPropertyAttribute final : I18nSetPropertyAttribute {
    using I18nSetPropertyAttribute::I18nSetPropertyAttribute;
};
