#pragma once
// The hub's record types and their stored JSON forms (members in declaration order). Reading is lenient:
// a member that is missing or of the wrong type takes its default, so records of an older version load.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// An ordered map from a text key to a value: records keep their members in the order they were built.
template <class V>
using HubOrderedMap = std::vector<std::pair<std::string, V>>;

template <class V>
V* hubFind(HubOrderedMap<V>& map, std::string_view key) {
    for (auto& [k, v] : map) {
        if (k == key) return &v;
    }
    return nullptr;
}
template <class V>
const V* hubFind(const HubOrderedMap<V>& map, std::string_view key) {
    return hubFind(const_cast<HubOrderedMap<V>&>(map), key);
}

struct taskAwardItem {
    std::string type;  // "coin" or a prop key
    int value = 0;
};

struct taskItem {
    std::string type;  // the task id
    std::string key;
    int times = 30;
    std::vector<taskAwardItem> award;
    std::string iconSf;
    std::string descKey;
    std::vector<std::string> userList;
    std::string descTip;
    bool isShow = true;
};

struct storeItemData {
    std::string type;
    int price = 0;
    std::vector<taskAwardItem> gift;
};

struct starGoalItemAward {
    int value = 1;
    std::string key;
    int type = 0;  // 1 coins, 2 prop
};

struct starGoalItem {
    int starNum = 6;
    std::vector<starGoalItemAward> award;
};

struct propsConfigItem {
    std::string key;
    int price = 0;
};

struct challItem {
    int level = 0;
    int cur = 0;
    int total = 0;
    bool isGet = false;
};

struct taskRecordItem {
    int times = 0;
    int cur = 0;
    bool geted = false;
};

struct taskRecord {
    HubOrderedMap<taskRecordItem> day;
    HubOrderedMap<taskRecordItem> achieve;
    std::string dayCreateTime;
};

using ChallengeMap = HubOrderedMap<challItem>;
using TaskConfig = HubOrderedMap<std::vector<taskItem>>;  // "day", "achieve"

namespace hub_records {
using Json = nlohmann::ordered_json;

Json toJson(const taskAwardItem& v);
Json toJson(const taskRecordItem& v);
Json toJson(const taskRecord& v);
Json toJson(const challItem& v);
Json toJson(const ChallengeMap& v);

taskAwardItem awardFrom(const Json& j);
std::vector<taskAwardItem> awardsFrom(const Json& j);
taskItem taskFrom(const Json& j);
storeItemData storeItemFrom(const Json& j);
starGoalItemAward starAwardFrom(const Json& j);
starGoalItem starGoalFrom(const Json& j);
taskRecordItem recordItemFrom(const Json& j);
// Nothing when the text is not a JSON object (the caller logs and rebuilds).
std::optional<taskRecord> taskRecordFrom(const std::string& text, std::string_view source);
std::optional<ChallengeMap> challengeMapFrom(const std::string& text, std::string_view source);

// Compact JSON text, members in order.
std::string dump(const Json& j);
}  // namespace hub_records
