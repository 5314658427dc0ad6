/*
 * Turns stored text into the prop stock, the level record and the starting level, and writes the
 * first two back as JSON. Parsing is all or nothing: one bad entry drops the whole record in
 * favour of its default, while empty text gives the default without a log line. recordLevelEnd
 * then works on the parsed map in memory, and its changed flag tells the caller when to write it
 * back.
 */
#include "bubble/rules/stored_records.h"

#include <charconv>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace bubble {

namespace {

// A count far beyond any play; larger stored values are taken as damage.
constexpr int kMostProps = 1000000;

}  // namespace

PropStock parsePropInfo(std::string_view text) {
    if (text.empty()) return {};
    auto json = eng::parseJson(text, "propInfo");
    if (!json || !json->is_array()) {
        eng::logWarn("propInfo: not a list of props; the stock starts empty");
        return {};
    }
    PropStock stock;
    for (const auto& item : *json) {
        // An item that is not an object gets end() for both fields, so the test below fails before
        // either iterator is read.
        auto type = item.is_object() ? item.find("type") : item.end();
        auto num = item.is_object() ? item.find("num") : item.end();
        bool sound =
            type != item.end() && num != item.end() && type->is_number_integer() && num->is_number_integer();
        if (sound) {
            long long kind = type->get<long long>();
            long long count = num->get<long long>();
            // A kind outside 0 to 16 is folded to 16 before the cast, so a huge number cannot wrap
            // round onto a real prop. The upper bound on count also makes the later read as int
            // fit.
            sound = Q5_07_MoTaVe_propData::judgeIsInitiativeProp(
                        static_cast<BallType>(kind < 0 || kind > 16 ? 16 : kind)) &&
                    count >= 0 && count <= kMostProps;
        }
        if (!sound) {
            eng::logWarn("propInfo: a damaged entry; the stock starts empty");
            return {};
        }
        stock.push_back({type->get<int>(), num->get<int>()});
    }
    return stock;
}

std::string dumpPropInfo(const PropStock& stock) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : stock) list.push_back({{"type", entry.type}, {"num", entry.num}});
    return eng::dumpJson(list);
}

UnlockLVInfo defaultUnlockLVInfo() {
    return {{1, {0, true}}};
}

UnlockLVInfo parseUnlockLVInfo(std::string_view text) {
    if (text.empty()) return defaultUnlockLVInfo();
    auto json = eng::parseJson(text, "unlockLVInfo");
    if (!json || !json->is_object()) {
        eng::logWarn("unlockLVInfo: not a map of levels; progress starts at level 1");
        return defaultUnlockLVInfo();
    }
    UnlockLVInfo info;
    for (auto it = json->begin(); it != json->end(); ++it) {
        int level = 0;
        const auto& key = it.key();
        // The whole key must be a number: "12" passes, while "12a" stops early and a number too
        // large for int reports an error, and both are refused.
        auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), level);
        const auto& value = it.value();
        bool sound =
            error == std::errc() && end == key.data() + key.size() && level >= 1 && value.is_object();
        int stars = 0;
        bool unlocked = false;
        if (sound) {
            auto s = value.find("starNum");
            auto u = value.find("isUnlock");
            sound = s != value.end() && s->is_number_integer() && u != value.end() && u->is_boolean();
            if (sound) {
                long long starValue = s->get<long long>();
                sound = starValue >= 0 && starValue <= 3;
                stars = sound ? static_cast<int>(starValue) : 0;
                unlocked = u->get<bool>();
            }
        }
        if (!sound) {
            eng::logWarn("unlockLVInfo: a damaged entry \"", key, "\"; progress starts at level 1");
            return defaultUnlockLVInfo();
        }
        info[level] = {stars, unlocked};
    }
    // An empty object is valid JSON but would leave no level unlocked, so it counts as a fresh
    // start.
    if (info.empty()) return defaultUnlockLVInfo();
    return info;
}

std::string dumpUnlockLVInfo(const UnlockLVInfo& info) {
    nlohmann::json map = nlohmann::json::object();
    for (const auto& [level, entry] : info)
        map[std::to_string(level)] = {{"starNum", entry.starNum}, {"isUnlock", entry.isUnlock}};
    return eng::dumpJson(map);
}

int parseTempLV(std::string_view text) {
    int level = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // from_chars skips no spaces, so " 5" is refused just like "5x" or "0".
    if (error != std::errc() || end != text.data() + text.size() || level < 1) {
        if (!text.empty()) eng::logWarn("tempLV: \"", text, "\" is not a level; starting at level 1");
        return 1;
    }
    return level;
}

// Replaying an old level never lowers the value: with 8 stored, winning level 3 keeps 8; with 3
// stored it gives 4.
int nextTempLV(int storedTempLV, int curLV) {
    return storedTempLV < curLV + 1 ? curLV + 1 : storedTempLV;
}

// isSuccess only decides whether the star box gains; the stars and the unlocking are recorded
// either way, so call this only for ends that should count. With 1 star stored, a success with 3
// stores 3 and gains 2; a following result of 2 leaves the stars alone and gains 0.
LevelRecordChange recordLevelEnd(UnlockLVInfo& info, int curLV, int stars, bool isSuccess) {
    LevelRecordChange change;
    auto entry = info.find(curLV);
    if (entry == info.end()) {
        info[curLV] = {stars, true};
        change.starBoxGain = isSuccess ? stars : 0;
        change.changed = true;
    } else if (entry->second.starNum < stars) {
        change.starBoxGain = isSuccess ? stars - entry->second.starNum : 0;
        entry->second.starNum = stars;
        change.changed = true;
    }
    auto next = info.find(curLV + 1);
    if (next == info.end()) {
        info[curLV + 1] = {0, true};
        change.changed = true;
    } else if (!next->second.isUnlock) {
        next->second.isUnlock = true;
        change.changed = true;
    }
    return change;
}

}  // namespace bubble
