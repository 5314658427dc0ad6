/*
 * Ties the shared localisation templates to this mode by passing the manager to its own base,
 * which gives its labels and sprites types distinct from those of other families.
 */
#pragma once
// The localisation family: the save-the-wood mode's copy, reading "Q5_BSaveWood/i18n/...".
#include "framework/i18n/i18n_family.h"

class Q5_BSaveWood_i18nMgr : public I18nManager<Q5_BSaveWood_i18nMgr> {
  public:
    static constexpr const char* baseName = "Q5_BSaveWood";
    static I18nCatalogue& catalogue();
};

class Q5_BSaveWood_i18nLabel final : public I18nLabelOf<Q5_BSaveWood_i18nMgr> {};
class Q5_BSaveWood_i18nSprite final : public I18nSpriteOf<Q5_BSaveWood_i18nMgr> {};
struct Q5_BSaveWood_I18nSetPropertyAttribute final : I18nSetPropertyAttribute {
    using I18nSetPropertyAttribute::I18nSetPropertyAttribute;
};
