/*
 * Turns a template's JSON array into the placeholder values of a label.
 */
#include "framework/i18n/i18n_family.h"

#include "engine/core/json.h"

void decodeI18nParams(const nlohmann::json& value, I18nParams& params, eng::TemplateContext& context) {
    if (!value.is_array()) {
        context.warn("i18n params: expected an array of strings");
        return;
    }
    I18nParams decoded;
    for (const auto& entry : value) {
        if (entry.is_string())
            decoded.emplace_back(entry.get<std::string>());
        else if (entry.is_null())
            decoded.emplace_back(std::nullopt);
        else
            decoded.emplace_back(eng::dumpJson(entry));  // numbers written in the template read as text
    }
    // Replaces the whole list, its length included: ["Bob", null, 3] gives "Bob", an absent entry
    // and "3", while a value that is not an array leaves params as they were.
    params = std::move(decoded);
}
