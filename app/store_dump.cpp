#include "app/store_dump.h"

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
            case eng::PrefType::Int:
                item["value"] = std::stoll(entry.value);
                break;
            case eng::PrefType::Float:
                item["value"] = std::stod(entry.value);
                break;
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
