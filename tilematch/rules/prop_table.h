#pragma once
// The module's props: the fixed table of kinds, the economy constants, and the stored counts "propValue"
// (a JSON object from the prop type number as decimal text to the count, e.g. {"0":1,"1":1,"2":1}).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zapi {

enum class ZaPi_ENUM_PropType : std::int32_t {
    RECALL = 0,
    HINT = 1,
    REFRESH = 2,
    GOLD = 3,
    BATTLE = 4,
    CONSUMETIME = 5,
    CONSUMEHINT = 6,
    CONSUMEPLAYTIMES = 7,
    BATTLESDAHOW = 8,
    BATTLEBOMB = 9,
};

struct ZaPi_propConfig {
    std::int32_t id = 0;
    std::int32_t type = 0;  // 0 level props, 1 gold, 2 extra-mode items
    std::string url;
    std::string name;
    bool dlock = false;  // the in-game button stays locked until its tutorial step is done
    bool canBuy = false;
    ZaPi_ENUM_PropType propType = ZaPi_ENUM_PropType::RECALL;
    float gold = 0;
    std::string xPropKey;
    std::string nameKey;  // label key of the prop's name
    float addTime = 0;
};

// The ten rows, in table order.
const std::vector<ZaPi_propConfig>& propTable();
// The row of `type`; a type not in the table logs and gives the first row.
ZaPi_propConfig propConfigOf(ZaPi_ENUM_PropType type);

struct ZaPi_systemConfig {
    static constexpr std::int32_t openBoxStar = 20;
    static constexpr std::int32_t initGiveProp = 1;
    static constexpr std::int32_t initGold = 100;
    static constexpr std::int32_t battleSpendNum = 1;
    static constexpr std::int32_t goldToPropSpend = 100;
    static constexpr std::int32_t consumeWinAddReachNum = 5;
    static constexpr std::int32_t consumeFailCutReachNum = 2;
    static constexpr std::int32_t consumeLowestNum = 15;
};

inline constexpr int kMaxPropCount = 999999;

// Counts by prop type number. A stored text that is no object logs and reads as no entries; an entry that
// is not a whole number in 0..kMaxPropCount reads within that range (with a log line) or is dropped.
class PropCounts {
  public:
    static PropCounts parse(std::string_view text, std::string_view source);
    std::string write() const;

    bool empty() const { return counts_.empty(); }
    int count(ZaPi_ENUM_PropType type) const;
    // Adds `num` (negative to spend); refused, with nothing changed, when it would go below zero.
    bool change(int num, ZaPi_ENUM_PropType type);
    // The first-run gift: with no entry at all, one of each level prop. Returns whether it gave.
    bool giveFirstRunProps();

  private:
    std::map<int, int> counts_;
};

}  // namespace zapi
