#pragma once
// The localisation family: the picture-puzzle mode's copy, reading "Q5_BPuzzle/i18n/...". The jewel-target
// mode has no copy and shows its result titles ("win_logo", "fail_logo") through this copy's image component.
#include "framework/i18n/i18n_family.h"

class Q5_BPuzzle_i18nMgr : public I18nManager<Q5_BPuzzle_i18nMgr> {
  public:
    static constexpr const char* baseName = "Q5_BPuzzle";
    static I18nCatalogue& catalogue();
};

class Q5_BPuzzle_i18nLabel final : public I18nLabelOf<Q5_BPuzzle_i18nMgr> {};
class Q5_BPuzzle_i18nSprite final : public I18nSpriteOf<Q5_BPuzzle_i18nMgr> {};
struct Q5_BPuzzle_I18nSetPropertyAttribute final : I18nSetPropertyAttribute {
    using I18nSetPropertyAttribute::I18nSetPropertyAttribute;
};
