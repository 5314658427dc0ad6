/*
 * Builds one shared catalogue on first use, which asks for the game's name through a callback when
 * needed.
 */
#include "tilematch/economy/zapi_i18n.h"

#include "framework/global_value.h"

I18nCatalogue& ZaPi_i18nMgr::catalogue() {
    static I18nCatalogue catalogue("ZaPi_i18nMgr", [] { return VoskarSDK_GlobalValue::GameName; });
    return catalogue;
}

std::string ZaPi_i18nMgr::getString(std::string_view key, const I18nParams& para) {
    return catalogue().getLabel(key, para);
}
