#pragma once
// Reading the front end's configuration files. Values may be JSON numbers or strings of digits; a file that
// is missing or does not parse as tabs of rows gives no tabs (one log line), a row that lacks a field it
// needs is left out (one log line).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace merge_front {

// A JSON number (fraction cut) or a string holding a decimal integer; nullopt for anything else.
std::optional<int> integerOf(const nlohmann::json& value);
std::string textOf(const nlohmann::json& value);

// The text of a resource by its exact path, or nullopt (logged) when it is missing.
std::optional<std::string> loadConfigText(std::string_view path);

// The document as an array of arrays of objects, or nullopt with one log line naming `source`.
std::optional<std::vector<std::vector<nlohmann::json>>> parseTabs(std::string_view text, std::string_view source);

}  // namespace merge_front
