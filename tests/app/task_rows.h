#pragma once
// The task rows a store dump holds under "rabuno_my_task", read as "day/<task id>" or "achieve/<task id>"
// -> how far the task has counted. An empty or unreadable record reads as no rows.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace program_test {

inline std::map<std::string, int> taskCounts(const std::string& record) {
    std::map<std::string, int> counts;
    const auto json = nlohmann::json::parse(record, nullptr, false);
    if (!json.is_object()) return counts;
    for (const char* list : {"day", "achieve"}) {
        const auto rows = json.find(list);
        if (rows == json.end() || !rows->is_object()) continue;
        for (const auto& [id, row] : rows->items())
            if (row.is_object() && row.contains("cur") && row["cur"].is_number_integer())
                counts[std::string(list) + "/" + id] = row["cur"].get<int>();
    }
    return counts;
}

}  // namespace program_test
