/*
 * Holds the prop kinds in one fixed table and keeps a player's stored counts as a map from prop
 * type number to count. Counts come in from JSON through parse, are read and changed in memory,
 * and go back out through write. A change lasts only if the caller stores the text that write
 * returns.
 */
#include "tilematch/rules/prop_table.h"

#include <algorithm>
#include <charconv>

#include "engine/core/checked_number.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace zapi {

// Built on the first call and shared by later ones. The first row doubles as the fallback of
// propConfigOf, so moving it changes what an unlisted type yields.
const std::vector<ZaPi_propConfig>& propTable() {
    using T = ZaPi_ENUM_PropType;
    static const std::vector<ZaPi_propConfig> table{
        {1, 0, "0", "撤回道具", true, true, T::RECALL, 100, "recallx", "recall", 0},
        {2, 0, "1", "提示道具", true, true, T::HINT, 100, "tipx", "tip", 0},
        {3, 0, "2", "刷新道具", true, true, T::REFRESH, 100, "resetx", "reset", 0},
        {4, 1, "gold", "金币", false, true, T::GOLD, 0, "", "", 0},
        {5, 2, "oneMore", "对战券", false, true, T::BATTLE, 200, "ticketX", "fightTicket", 0},
        {6, 2, "consumeTime", "时间道具", false, false, T::CONSUMETIME, 0, "", "", 10},
        {7, 2, "consumeHint", "快消的提示道具", false, false, T::CONSUMEHINT, 200, "", "", 0},
        {8, 2, "oneMore", "快消次数", false, false, T::CONSUMEPLAYTIMES, 200, "", "", 0},
        {9, 2, "win_shelter", "药水遮挡", false, false, T::BATTLESDAHOW, 200, "", "", 0},
        {10, 2, "win_bomb", "炸弹道具", false, false, T::BATTLEBOMB, 200, "", "", 0},
    };
    return table;
}

ZaPi_propConfig propConfigOf(ZaPi_ENUM_PropType type) {
    for (const auto& row : propTable())
        if (row.propType == type) return row;
    eng::logWarn("getCurrentPropData 查找有误 返回默认值 " + std::to_string(static_cast<int>(type)));
    return propTable().front();
}

PropCounts PropCounts::parse(std::string_view text, std::string_view source) {
    PropCounts counts;
    const auto doc = eng::parseJson(text, source);
    if (!doc) return counts;
    if (!doc->is_object()) {
        eng::logWarn(std::string(source) + ": 道具数量不是对象, 按空读取");
        return counts;
    }
    for (const auto& [key, value] : doc->items()) {
        int type = 0;
        // The whole key must be a number: "1x" stops at the x and is dropped. A number outside the
        // enum is kept and written back.
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), type);
        if (error != std::errc() || end != key.data() + key.size()) {
            eng::logWarn(std::string(source) + ": 道具类型无效 " + key);
            continue;
        }
        if (!value.is_number()) {
            eng::logWarn(std::string(source) + ": 道具数量无效 " + key);
            continue;
        }
        const double v = value.get<double>();
        counts.counts_[type] = eng::clampedToRange(v, 0, kMaxPropCount, "propValue");
    }
    return counts;
}

std::string PropCounts::write() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [type, count] : counts_) doc[std::to_string(type)] = count;
    return eng::dumpJson(doc);
}

int PropCounts::count(ZaPi_ENUM_PropType type) const {
    // Looks up without inserting, because a new entry would make empty() false and block the
    // first-run gift.
    const auto at = counts_.find(static_cast<int>(type));
    return at == counts_.end() ? 0 : at->second;
}

bool PropCounts::change(int num, ZaPi_ENUM_PropType type) {
    const int current = count(type);
    // Widened before negating, since the lowest int has no positive counterpart. With 2 held, -3
    // is refused, while -2 leaves an entry of 0.
    if (num < 0 && current < -static_cast<long long>(num)) return false;
    counts_[static_cast<int>(type)] =
        static_cast<int>(std::clamp<long long>(static_cast<long long>(current) + num, 0, kMaxPropCount));
    return true;
}

bool PropCounts::giveFirstRunProps() {
    // An entry of 0 still counts as an entry, so spending everything does not bring the gift
    // again.
    if (!counts_.empty()) return false;
    for (auto type : {ZaPi_ENUM_PropType::RECALL, ZaPi_ENUM_PropType::HINT, ZaPi_ENUM_PropType::REFRESH})
        counts_[static_cast<int>(type)] = ZaPi_systemConfig::initGiveProp;
    return true;
}

}  // namespace zapi
