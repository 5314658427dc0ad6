#pragma once
// The state operations every block mode's "Global" class shares, on that mode's own keys: the bool record,
// the shared prop counts, the star-goal record, the analytics game counter and template loading by name.
// Records that fail to parse are read as their default with one log line and rewritten on the next change,
// leaving every other record of the store as it was.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace eng {
class GameObject;
}

struct BlockModeKeys {
    std::string boolRecord;             // JSON object: flag name -> bool
    std::string props = "HOMBA_props";  // JSON object: prop key -> count, shared by the hub and every mode
    std::string goalStar;               // JSON [cycle, stars]
    std::string dotLevel;               // decimal text, default "1"
};

// A prop price record; the constructor keeps only the key and the price.
struct BlockPropsConfigItem {
    BlockPropsConfigItem() = default;
    BlockPropsConfigItem(std::string key_, int price_, int /*index*/) : key(std::move(key_)), price(price_) {}
    std::string key;
    int price = 0;
    int times = 0;
    int index = 0;
};

namespace block_mode {

bool getBool(const BlockModeKeys& keys, std::string_view name);
void setBool(const BlockModeKeys& keys, std::string_view name, bool value);
// The owned count of a prop; a non-zero add changes it (never below 0) and stores the record.
int getPropNumByKey(const BlockModeKeys& keys, std::string_view prop, int add);
// [cycle, stars]; a non-zero n adds one star and stores the record.
std::array<int, 2> addGoalStar(const BlockModeKeys& keys, int n);
// Opens the next goal cycle with no stars.
void nextGoalCycle(const BlockModeKeys& keys);
int dotLevel(const BlockModeKeys& keys);
void addLevelDot(const BlockModeKeys& keys);

// Analytics of game starts, finished and failed games (mode name, game or level number). The program
// installs the platform's reporters; until then a report is only logged.
struct Analytics {
    static inline std::function<void(const std::string&, int)> gameStart;
    static inline std::function<void(const std::string&, int)> gameFinish;
    static inline std::function<void(const std::string&, int)> gameFail;
};
void reportGameStart(const std::string& dotName, int level);
void reportGameFinish(const std::string& dotName, int level);
void reportGameFail(const std::string& dotName, int level);

// Loads "<folder><name>" in a later frame, names the copy after `name`, puts it under `parent` (or under
// "Canvas" when parentIsCanvas and no parent), at scale 1 and position 0, then runs `created` with it. A
// missing template logs and calls nothing.
void showUiPrefabCommon(std::string_view folder, std::string_view name, bool parentIsCanvas,
                        std::function<void(eng::GameObject&)> created, eng::GameObject* parent);

}  // namespace block_mode
