#pragma once
// The localisation family: the nine-grid mode's copy. It has no folder of its own: it reads the folder of the
// current game, which the nine-grid scene sets to the hub's, so its labels come from the hub's table.
#include "framework/i18n/i18n_family.h"

class Q5_BSudoku_i18nMgr : public I18nManager<Q5_BSudoku_i18nMgr> {
  public:
    static I18nCatalogue& catalogue();
};

class Q5_BSudoku_i18nLabel final : public I18nLabelOf<Q5_BSudoku_i18nMgr> {};
class Q5_BSudoku_i18nSprite final : public I18nSpriteOf<Q5_BSudoku_i18nMgr> {};
struct Q5_BSudoku_I18nSetPropertyAttribute final : I18nSetPropertyAttribute {
    using I18nSetPropertyAttribute::I18nSetPropertyAttribute;
};
