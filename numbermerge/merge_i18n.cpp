/*
 * Builds the module's text catalogue on first use, and defines its label and sprite components
 * once per run.
 */
#include "numbermerge/merge_i18n.h"

I18nCatalogue& Q5_3_2048_ComRes_i18nMgr::catalogue() {
    static I18nCatalogue catalogue("Q5_3_2048_ComRes_i18nMgr", [] { return std::string(bundleName); });
    return catalogue;
}

void registerNumberMergeI18nComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    defineI18nComponents<Q5_3_2048_ComRes_i18nLabel, Q5_3_2048_ComRes_i18nSprite>("Q5_3_2048_ComRes");
}
