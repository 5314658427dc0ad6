#pragma once
// The hub's localisation copy, reading "Q5_BLOCK/i18n/...". Its getString also serves the block modes'
// toasts ("notcoin", "add_coin") and the over-mask banners of their HUDs.
#include "framework/i18n/i18n_family.h"

class Q5_BLOCK_i18nMgr : public I18nManager<Q5_BLOCK_i18nMgr> {
  public:
    static constexpr const char* baseName = "Q5_BLOCK";
    static I18nCatalogue& catalogue();
};

class Q5_BLOCK_i18nLabel final : public I18nLabelOf<Q5_BLOCK_i18nMgr> {};
class Q5_BLOCK_i18nSprite final : public I18nSpriteOf<Q5_BLOCK_i18nMgr> {};
struct Q5_BLOCK_I18nSetPropertyAttribute final : I18nSetPropertyAttribute {
    using I18nSetPropertyAttribute::I18nSetPropertyAttribute;
};

// Makes "Q5_BLOCK_i18nLabel" and "Q5_BLOCK_i18nSprite" available to templates; call once at start-up.
void registerQ5_BLOCK_i18nComponents();
