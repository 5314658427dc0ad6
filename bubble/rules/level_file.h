#pragma once
// Level files and configuration files of the bubble shooter, read from their JSON text. Every reader is a
// plain function of text: bad input logs one line naming the source and gives an empty result, which the
// caller turns into its fallback.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bubble {

struct Q5_07_MoTaVe_Stct_levelData {
    std::string data;        // rows joined by "|", cells of a row by ","
    int num = 0;             // shots
    std::vector<int> array;  // fixed shooter colours
    std::vector<int> rec;    // three star thresholds
    bool isBoss = false;     // stored only; boss levels come from "config/bossLv"
};

// A level file: data level number (as text) -> record.
using LevelFile = std::map<std::string, Q5_07_MoTaVe_Stct_levelData>;

// Parses a whole level file; nullopt (with a log line) when it is not a JSON object of level records.
// Entries that are not valid records are left out with a log line each.
std::optional<LevelFile> parseLevelFile(std::string_view text, std::string_view source);
// Checks one record: at least one row, every row as wide as its kind (11 a full row, 10 an offset row; an
// offset row may carry an 11th text), every cell a known id, shots above 0, three star thresholds.
// Returns the fault, or empty when sound.
std::string levelFault(const Q5_07_MoTaVe_Stct_levelData& level);
// The record of `dataLevel` from a file's text, checked; nullopt with a log line when missing or bad.
std::optional<Q5_07_MoTaVe_Stct_levelData> loadLevel(std::string_view fileText, int dataLevel,
                                                     std::string_view source);
// Path of a level file under the module folder: "config/level/" + k.
std::string levelFilePath(int fileIndex);
// The rows of a board text, each split into cell texts.
std::vector<std::vector<std::string>> boardRows(std::string_view data);

struct Q5_07_MoTaVe_Str_gameSystemConfig {
    float initGold = 0;
    float resurgenceGold = 0;
    int giveBallNum = 0;
    float openPropBoxGold = 0;
};
struct Q5_07_MoTaVe_Str_successBoxConfig {
    int starTarget = 0;
    float awardGold = 0;
};
struct Q5_07_MoTaVe_Str_shopConfig {
    std::string spendType;
    std::map<std::string, int> getAward;
    std::map<std::string, std::string> getAwardIcon;
    float action_id = 0;
    std::string des;
    bool isHot = false;
    float price = 0;
};
struct Q5_07_MoTaVe_Str_comboAward {
    int initHit = 0;
    int endHit = 0;
    float universalProb = 0;
    float bombProb = 0;
};
struct Q5_07_MoTaVe_addUpTreasureAwardInfoBoxConfig {
    int ID = 0;
    int num = 0;
};
struct Q5_07_MoTaVe_addUpTreasureBoxConfig {
    int addUpDay = 0;
    std::vector<Q5_07_MoTaVe_addUpTreasureAwardInfoBoxConfig> awardInfo;
};

std::optional<Q5_07_MoTaVe_Str_gameSystemConfig> parseGameSystemConfig(std::string_view text);
std::optional<Q5_07_MoTaVe_Str_successBoxConfig> parseSuccessBoxConfig(std::string_view text);
std::optional<std::vector<Q5_07_MoTaVe_Str_shopConfig>> parseShopConfig(std::string_view text);
std::optional<Q5_07_MoTaVe_Str_comboAward> parseComboAward(std::string_view text);
std::optional<std::vector<Q5_07_MoTaVe_addUpTreasureBoxConfig>> parseAddUpTreasureBoxConfig(
    std::string_view text);
std::optional<std::vector<std::string>> parseBossLv(std::string_view text);

// The configuration store: each getter reads its file once through the loader (module-relative path such
// as "config/bossLv") and keeps it; a list is read again while empty, a record while absent.
class Q5_07_MoTaVe_ConfigManager {
  public:
    using Loader = std::function<std::optional<std::string>(const std::string& path)>;
    static void setLoader(Loader loader);
    // Forgets everything held (a new loader, tests).
    static void reset();

    static Q5_07_MoTaVe_Str_gameSystemConfig GetGameSystemConfig();
    static Q5_07_MoTaVe_Str_successBoxConfig GetSuccessBoxConfig();
    static std::vector<Q5_07_MoTaVe_Str_shopConfig> GetShopConfig();
    static Q5_07_MoTaVe_Str_comboAward GetComboAward();
    static std::vector<Q5_07_MoTaVe_addUpTreasureBoxConfig> GetAddUpTreasureBoxConfig();
    static std::vector<std::string> GetBossLv();
    static bool JudgeIsBossLv(int lv);
};

}  // namespace bubble
