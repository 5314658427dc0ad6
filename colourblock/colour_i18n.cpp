/*
 * Keeps one catalogue for this game, built on first use.
 */
#include "colourblock/colour_i18n.h"

I18nCatalogue& Q5_H_BlockColor_i18nMgr::catalogue() {
    static I18nCatalogue catalogue("Q5_H_BlockColor_i18nMgr", [] { return std::string(baseName); });
    return catalogue;
}
