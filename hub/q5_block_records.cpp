/*
 * Converts the hub's records to ordered JSON and back. Stored text goes through parseObject(),
 * which rejects anything but an object, and then member by member through member(), which supplies
 * a default instead of failing. So a damaged entry costs only its own values, while unreadable
 * text yields no record at all. Structs are built by position in several places, so the order of
 * their fields matters here.
 */
#include "hub/q5_block_records.h"

#include <optional>

#include "engine/core/checked_number.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/kit/rules/task_progress.h"

namespace hub_records {

namespace {

// Returns the fallback when j is not an object or the member is absent, null or of another type.
// Strings and booleans are not converted: a stored 1 read as a bool gives the fallback.
template <class T>
T member(const Json& j, const char* name, T fallback) {
    if (!j.is_object()) return fallback;
    auto it = j.find(name);
    if (it == j.end() || it->is_null()) return fallback;
    // Chosen at compile time, because the branches return different types. bool has to come before
    // the integer branch, since is_integral is true for bool too.
    if constexpr (std::is_same_v<T, std::string>) {
        if (it->is_string()) return it->get<std::string>();
    } else if constexpr (std::is_same_v<T, bool>) {
        if (it->is_boolean()) return it->get<bool>();
    } else {
        if constexpr (std::is_integral_v<T>) {
            // A value that the checked conversion does not accept falls through to the fallback;
            // the record name is passed along to identify it.
            if (auto number = eng::checkedInteger<T>(*it, eng::cat("hub record \"", name, "\"")))
                return *number;
        } else if (it->is_number()) {
            return static_cast<T>(it->get<double>());
        }
    }
    return fallback;
}

// Valid JSON such as [1,2] is refused as well, so callers can look up members without testing the
// type again. The source is used just to name the record in messages.
std::optional<Json> parseObject(const std::string& text, std::string_view source) {
    auto parsed = eng::parseOrderedJson(text, source);
    if (!parsed) return std::nullopt;
    if (!parsed->is_object()) {
        eng::logWarn("hub record ", source, " is not a JSON object");
        return std::nullopt;
    }
    return *parsed;
}

}  // namespace

Json toJson(const taskAwardItem& v) {
    return Json{{"type", v.type}, {"value", v.value}};
}
// Written through the kit's counter, with times as target, cur as progress and geted as claimed.
// recordItemFrom() reverses this mapping, so the two must change together.
Json toJson(const taskRecordItem& v) {
    return kit::toJson(kit::TaskCounter{v.times, v.cur, v.geted});
}

Json toJson(const taskRecord& v) {
    Json out = Json::object();
    Json day = Json::object();
    // The list becomes an object keyed by id: order is kept, but if an id occurred twice the later
    // item would replace the earlier one.
    for (const auto& [id, item] : v.day) day[id] = toJson(item);
    Json achieve = Json::object();
    for (const auto& [id, item] : v.achieve) achieve[id] = toJson(item);
    out["day"] = std::move(day);
    out["achieve"] = std::move(achieve);
    out["dayCreateTime"] = v.dayCreateTime;
    return out;
}

Json toJson(const challItem& v) {
    return Json{{"level", v.level}, {"cur", v.cur}, {"total", v.total}, {"isGet", v.isGet}};
}

Json toJson(const ChallengeMap& v) {
    Json out = Json::object();
    for (const auto& [day, item] : v) out[day] = toJson(item);
    return out;
}

taskAwardItem awardFrom(const Json& j) {
    return {member<std::string>(j, "type", ""), member<int>(j, "value", 0)};
}

std::vector<taskAwardItem> awardsFrom(const Json& j) {
    std::vector<taskAwardItem> out;
    if (!j.is_array()) return out;
    // An entry that is not an object still adds an item, with an empty type and value 0, so
    // positions match the source array.
    for (const auto& entry : j) out.push_back(awardFrom(entry));
    return out;
}

taskItem taskFrom(const Json& j) {
    taskItem t;
    t.type = member<std::string>(j, "type", "");
    t.key = member<std::string>(j, "key", "");
    t.times = member<int>(j, "times", 30);
    // The contains() test is required: reading an absent key from a const JSON object with [] is
    // undefined behaviour.
    if (j.is_object() && j.contains("award")) t.award = awardsFrom(j["award"]);
    t.iconSf = member<std::string>(j, "iconSf", "");
    t.descKey = member<std::string>(j, "descKey", "");
    if (j.is_object() && j.contains("userList") && j["userList"].is_array()) {
        for (const auto& code : j["userList"]) {
            if (code.is_string()) t.userList.push_back(code.get<std::string>());
        }
    }
    t.descTip = member<std::string>(j, "descTip", "");
    t.isShow = member<bool>(j, "isShow", true);
    return t;
}

storeItemData storeItemFrom(const Json& j) {
    storeItemData s;
    s.type = member<std::string>(j, "type", "");
    s.price = member<int>(j, "price", 0);
    if (j.is_object() && j.contains("gift")) s.gift = awardsFrom(j["gift"]);
    return s;
}

starGoalItemAward starAwardFrom(const Json& j) {
    // The default type 0 is neither coins (1) nor prop (2), so the gift box would show such an
    // award but pay nothing for it.
    return {member<int>(j, "value", 1), member<std::string>(j, "key", ""), member<int>(j, "type", 0)};
}

starGoalItem starGoalFrom(const Json& j) {
    starGoalItem s;
    s.starNum = member<int>(j, "starNum", 6);
    if (j.is_object() && j.contains("award") && j["award"].is_array()) {
        for (const auto& a : j["award"]) s.award.push_back(starAwardFrom(a));
    }
    return s;
}

taskRecordItem recordItemFrom(const Json& j) {
    const kit::TaskCounter counter = kit::taskCounterFrom(j);
    return {counter.target, counter.progress, counter.claimed};
}

std::optional<taskRecord> taskRecordFrom(const std::string& text, std::string_view source) {
    auto parsed = parseObject(text, source);
    if (!parsed) return std::nullopt;
    taskRecord record;
    for (const char* list : {"day", "achieve"}) {
        auto it = parsed->find(list);
        // A list that is absent or malformed stays empty and the rest of the record is still read.
        if (it == parsed->end() || !it->is_object()) continue;
        auto& target = std::string_view(list) == "day" ? record.day : record.achieve;
        for (auto entry = it->begin(); entry != it->end(); ++entry)
            target.emplace_back(entry.key(), recordItemFrom(entry.value()));
    }
    record.dayCreateTime = member<std::string>(*parsed, "dayCreateTime", "");
    return record;
}

std::optional<ChallengeMap> challengeMapFrom(const std::string& text, std::string_view source) {
    auto parsed = parseObject(text, source);
    if (!parsed) return std::nullopt;
    ChallengeMap map;
    for (auto entry = parsed->begin(); entry != parsed->end(); ++entry) {
        const auto& v = entry.value();
        // A day whose value is not an object is kept, with zeros and isGet false.
        map.emplace_back(entry.key(), challItem{member<int>(v, "level", 0), member<int>(v, "cur", 0),
                                                member<int>(v, "total", 0), member<bool>(v, "isGet", false)});
    }
    return map;
}

std::string dump(const Json& j) {
    return eng::dumpJson(j);
}

}  // namespace hub_records
