#include "app/store_dump.h"

#include <fstream>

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
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        eng::logError("cannot write ", path);
        return false;
    }
    out << document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.close();
    if (!out) {
        eng::logError("writing ", path, " failed");
        return false;
    }
    return true;
}

}  // namespace app
