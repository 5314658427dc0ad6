/*
 * Builds a JSON document from the entries of a preferences store and writes JSON documents to
 * disk. Stored values arrive as text, so each is converted according to its entry's type and kept
 * as text when the conversion fails. The two functions are independent: the first touches no file,
 * and the second takes any document.
 */
#include "app/store_dump.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "engine/core/file_io.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"

namespace app {

nlohmann::ordered_json storeToJson(const eng::Preferences& store) {
    nlohmann::ordered_json keys = nlohmann::ordered_json::array();
    for (const auto& entry : store.entries()) {
        nlohmann::ordered_json item;
        item["key"] = entry.key;
        item["type"] = eng::prefTypeName(entry.type);
        switch (entry.type) {
            // A damaged stored number is dumped as its text rather than ending the program.
            case eng::PrefType::Int: {
                long long number = 0;
                const char* end = entry.value.data() + entry.value.size();
                // The whole text must be a number that fits: "12x" stops early and a value too
                // large for long long reports an error, so both stay strings.
                if (auto [at, error] = std::from_chars(entry.value.data(), end, number);
                    error == std::errc() && at == end)
                    item["value"] = number;
                else
                    item["value"] = entry.value;
                break;
            }
            case eng::PrefType::Float: {
                char* end = nullptr;
                const double number = std::strtod(entry.value.c_str(), &end);
                // For empty text strtod stops where it began, which would pass the end test as 0,
                // hence the separate check. JSON has no infinity or NaN, so "inf" or an
                // overflowing "1e999" is also kept as text.
                if (!entry.value.empty() && end == entry.value.c_str() + entry.value.size() &&
                    std::isfinite(number))
                    item["value"] = number;
                else
                    item["value"] = entry.value;
                break;
            }
            case eng::PrefType::String:
                item["value"] = entry.value;
                break;
        }
        keys.push_back(std::move(item));
    }
    nlohmann::ordered_json document;
    document["keys"] = std::move(keys);
    return document;
}

bool writeJsonFile(const std::string& path, const nlohmann::ordered_json& document) {
    auto written = eng::writeFileAtomic(path, eng::dumpJson(document, 2) + '\n');
    if (!written) eng::logError("cannot write ", written.error);
    return written.ok();
}

}  // namespace app
