#include "bubble/bubble_i18n.h"

#include "framework/global_value.h"

I18nCatalogue& Q5_07_MoTaVe_i18nMgr::catalogue() {
    // The copy follows the framework's game name, which the module's loading step sets.
    static I18nCatalogue catalogue("Q5_07_MoTaVe_i18nMgr", [] { return VoskarSDK_GlobalValue::GameName; });
    return catalogue;
}

std::string bubble_text::get(std::string_view key, const I18nParams& params) {
    // A toast shown before any label rendered would otherwise read an unloaded table and say nothing.
    Q5_07_MoTaVe_i18nMgr::checkInit();
    return Q5_07_MoTaVe_i18nMgr::getString(key, params);
}
