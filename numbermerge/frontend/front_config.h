#pragma once
// Reading the front end's configuration files. Values may be JSON numbers or strings of digits; a file that
// is missing or does not parse as tabs of rows gives no tabs (one log line), a row that lacks a field it
// needs is left out (one log line).
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merge_front {

// A JSON number (fraction cut) or a string holding a decimal integer; nullopt for anything else.
std::optional<int> integerOf(const nlohmann::json& value);
std::string textOf(const nlohmann::json& value);

// The text of a resource by its exact path, or nullopt (logged) when it is missing.
std::optional<std::string> loadConfigText(std::string_view path);

// The document as an array of arrays of objects, or nullopt with one log line naming `source`.
std::optional<std::vector<std::vector<nlohmann::json>>> parseTabs(std::string_view text,
                                                                  std::string_view source);

// The tabs of `text` with each row read by `parseRow(row, source)`; rows it refuses are left out, and a
// document that is not tabs of rows gives no tabs.
template <typename ParseRow>
auto parseTabsOfRows(std::string_view text, std::string_view source, ParseRow parseRow) {
    using Row = typename decltype(parseRow(std::declval<const nlohmann::json&>(), source))::value_type;
    std::vector<std::vector<Row>> tabs;
    auto raw = parseTabs(text, source);
    if (!raw) return tabs;
    for (const auto& tab : *raw) {
        auto& rows = tabs.emplace_back();
        for (const auto& row : tab)
            if (auto parsed = parseRow(row, source)) rows.push_back(std::move(*parsed));
    }
    return tabs;
}

}  // namespace merge_front
