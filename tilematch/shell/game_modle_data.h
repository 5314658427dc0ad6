#pragma once
// The module's two extra modes (a timed mode and a battle mode): their fixed configuration and the stored
// record of each (free plays of the recorded day, extra plays gained, the dot level their unlock test reads),
// updated after every won level. Nothing loads the modes' scenes; this is their bookkeeping only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum class ZaPi_ENUM_GameType : std::int32_t { CONSUME = 0, BATTLE = 1 };
enum class ZaPi_ENUM_GameOpenConditionType : std::int32_t { unlockLevel = 0 };

struct ZaPi_unlockConditionType {
    ZaPi_ENUM_GameOpenConditionType type = ZaPi_ENUM_GameOpenConditionType::unlockLevel;
    std::int32_t value = 0;  // the dot level to reach
    std::string des;         // a map-level text such as "3-15"
};

struct ZaPi_gameModleConfig {
    std::int32_t id = 0;
    ZaPi_ENUM_GameType type = ZaPi_ENUM_GameType::CONSUME;
    std::string name;
    std::string storageField;  // stored key of the mode's record
    std::int32_t timesEveryDay = 0;
    bool canAddByGold = false;
    std::int32_t addGold = 0;
    std::string sceneName;
    bool isDeveloped = false;
    std::vector<ZaPi_unlockConditionType> unlockConditionType;
};

// Stored as JSON under the mode's storageField (module prefix).
struct ZaPi_consumeAndBattleState {
    std::int32_t residueNum = 0;                // free plays left on the recorded day
    std::int64_t time = 0;                      // seconds since 1970 marking the recorded day
    std::int32_t totleNum = 0;                  // the daily allowance when the record was made
    std::int32_t gameGetNum = 0;                // extra plays gained
    std::vector<std::int32_t> unlockCondition;  // [0]: the dot level the unlock test reads

    bool operator==(const ZaPi_consumeAndBattleState&) const = default;
};

class ZaPi_GameModleData {
  public:
    static constexpr const char* ON_GAMERESUDIE_CHANGE = "ON_GAMERESUDIE_CHANGE";

    using Config = ::ZaPi_gameModleConfig;
    // The table by id (the field carries the record type's name) and its records in id order.
    static inline std::map<int, Config> ZaPi_gameModleConfig;
    static inline std::vector<Config> ZaPi_gameModleConfigList;

    static void Init();
    static const std::vector<Config>& getAllGameModdleData();
    // A copy of the first record of the type; a type outside the table logs and gives a zero record.
    static Config getModleInfoByType(ZaPi_ENUM_GameType type);
    // Whether the mode is open; its stored record is created on first use (and then answers false).
    static bool judgeUnlock(ZaPi_ENUM_GameType type);
    static void saveFirst(const Config& config);
    // After a won level: each mode's record takes the level's dot level; the modes whose open state
    // changed (either way) are returned in list order.
    static std::vector<ZaPi_ENUM_GameType> freshLevel(int dotLevel);
    static void changeNumByType(ZaPi_ENUM_GameType type, int num);
    static int getNumByTypeToday(ZaPi_ENUM_GameType type);
    static int getNumByTypeGet(ZaPi_ENUM_GameType type);

    // The congratulation text for newly opened modes: "恭喜解锁" + name + "玩法", more joined by "和".
    static std::string unlockMessage(const std::vector<ZaPi_ENUM_GameType>& types);
    // The stored record of a mode (zeros and an empty list when missing or unreadable); a missing record is
    // written with that default only when `writeDefault`.
    static ZaPi_consumeAndBattleState readState(const Config& config, bool writeDefault = true);
};
