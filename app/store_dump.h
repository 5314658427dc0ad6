#pragma once
// Every stored key with its type and value, as the JSON the --dump-store flag writes.
#include <nlohmann/json.hpp>
#include <string>

namespace eng {
class Preferences;
}

namespace app {

// {"keys": [{"key": "...", "type": "int"|"float"|"string", "value": 3 | 1.5 | "text"}, ...]}
nlohmann::ordered_json storeToJson(const eng::Preferences& store);
// Writes pretty JSON; false (logged) when the file cannot be written.
bool writeJsonFile(const std::string& path, const nlohmann::ordered_json& document);

}  // namespace app
