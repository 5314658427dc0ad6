/*
 * Turns configuration resources into rows of JSON objects and reads single values from them.
 * loadConfigText fetches the text, parseTabs checks its outer shape, and the header's
 * parseTabsOfRows runs a row reader over the result. Failures come back as nullopt, so callers can
 * go on without the data.
 */
#include "numbermerge/frontend/front_config.h"

#include <charconv>

#include "engine/core/checked_number.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/res_mgr.h"

namespace merge_front {

std::optional<int> integerOf(const nlohmann::json& value) {
    if (value.is_number()) return eng::checkedInteger<int>(value, "configuration number");
    if (!value.is_string()) return std::nullopt;
    const std::string& text = value.get_ref<const std::string&>();
    int parsed = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, parsed);
    // The whole string has to be consumed: "-12" gives -12, "12a" stops before the end, and a
    // value too big for int sets the error.
    if (error != std::errc() || end != last || text.empty()) return std::nullopt;
    return parsed;
}

// A number such as 5 becomes its JSON text "5"; a string comes back without quotes, and null as
// empty text.
std::string textOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return {};
    return value.dump();
}

std::optional<std::string> loadConfigText(std::string_view path) {
    auto asset = VoskarSDK_ResMgr::GetInstance().LoadByPath<VoskarSDK_TextAsset>(path, false);
    if (!asset) {
        eng::logWarn("configuration ", path, " is missing; its panel stays empty");
        return std::nullopt;
    }
    return asset->text;
}

std::optional<std::vector<std::vector<nlohmann::json>>> parseTabs(std::string_view text, std::string_view source) {
    auto document = eng::parseJson(text, source);
    if (!document) return std::nullopt;  // the parser has said why, naming the source
    if (!document->is_array()) {
        eng::logWarn("configuration ", source, " is not a list of tabs; its panel stays empty");
        return std::nullopt;
    }
    std::vector<std::vector<nlohmann::json>> tabs;
    for (const auto& tab : *document) {
        if (!tab.is_array()) {
            eng::logWarn("configuration ", source, " has a tab that is not a list of rows; its panel stays empty");
            return std::nullopt;
        }
        // The tab is added before its rows are checked, so one without usable rows still keeps its
        // place and later tab indices do not shift.
        auto& rows = tabs.emplace_back();
        for (const auto& row : tab) {
            if (row.is_object())
                rows.push_back(row);
            else
                eng::logWarn("configuration ", source, ": a row that is not an object is left out");
        }
    }
    return tabs;
}

}  // namespace merge_front
