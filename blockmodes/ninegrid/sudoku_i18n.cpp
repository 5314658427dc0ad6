/*
 * Builds one shared catalogue on the first call, with its folder looked up through a callback.
 */
#include "blockmodes/ninegrid/sudoku_i18n.h"

#include "framework/global_value.h"

I18nCatalogue& Q5_BSudoku_i18nMgr::catalogue() {
    static I18nCatalogue catalogue("Q5_BSudoku_i18nMgr", [] { return VoskarSDK_GlobalValue::GameName; });
    return catalogue;
}
