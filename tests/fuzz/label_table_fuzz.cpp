// Label tables: outside text parsed as a table; every member read as text and its placeholders filled.
#include "engine/core/json.h"
#include "framework/i18n/i18n_text.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const I18nParams params = {std::string("7"), std::nullopt, std::string("#0"), std::string("")};
    (void)i18n_text::fillPlaceholders(std::string(fuzz::text(data, size)), params);
    auto table = eng::parseJson(fuzz::text(data, size), "fuzz label table");
    if (!table || !table->is_object()) return 0;
    for (const auto& [key, value] : table->items()) {
        if (auto text = i18n_text::memberText(*table, key)) (void)i18n_text::fillPlaceholders(*text, params);
    }
    return 0;
}
