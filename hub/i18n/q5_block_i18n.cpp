/*
 * Creates the hub's one shared catalogue on the first call and registers its label and picture
 * components.
 */
#include "hub/i18n/q5_block_i18n.h"

I18nCatalogue& Q5_BLOCK_i18nMgr::catalogue() {
    static I18nCatalogue catalogue("Q5_BLOCK_i18nMgr", [] { return std::string(baseName); });
    return catalogue;
}

void registerQ5_BLOCK_i18nComponents() {
    defineI18nComponents<Q5_BLOCK_i18nLabel, Q5_BLOCK_i18nSprite>("Q5_BLOCK");
}
