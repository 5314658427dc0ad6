#pragma once
// The tile-match module's themes: a fixed table of nine (tile face set, background and entry picture each
// named by the theme's id plus one), the chosen theme and the usable ones kept in storage under the module
// prefix. The first four themes are free; the others are bought for coins or one rewarded video.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ZaPi_SkinConfig {
    std::int32_t id = 0;
    std::string url;      // entry picture name
    std::string cubeUrl;  // number of the tile face set, as decimal text
    std::string bgUrl;    // background picture name
    bool isUnLock = false;
    float gold = 0;  // unlock price in coins
    std::int32_t videoTime = 0;
};

struct ZaPi_ThemeIconConfig {
    std::vector<std::int32_t> cubeUrl;  // three tile face numbers
};

class ZaPi_SkinData {
  public:
    static constexpr const char* ON_USE_THEMESKIN = "ON_USE_THEMESKIN";
    static constexpr const char* ON_USE_BGSKIN = "ON_USE_BGSKIN";
    static constexpr const char* ON_NEW_SKIN_CHANGE = "ON_NEW_SKIN_CHANGE";
    // Stored keys (module prefix).
    static constexpr const char* CurThemeKey = "skinData_curThemeId";
    static constexpr const char* UnlockListKey = "skinData_skinUnlockList";
    static constexpr const char* NewUnlockListKey = "skinData_newSkinUnlockList";

    static inline std::map<int, ZaPi_SkinConfig> SkinConfig;
    static inline std::map<int, ZaPi_ThemeIconConfig> ThemeIconConfig;
    static inline std::vector<ZaPi_SkinConfig> SkinConfigList;
    static inline std::vector<int> skinUnlockList;
    static inline std::vector<int> newSkinUnlockList;
    static inline int curThemeId = 0;

    // Builds the tables (repeating it changes nothing) and loads the stored state.
    static void Init();
    static void InitSkinStor();

    static const std::vector<ZaPi_SkinConfig>& getSkinList();
    // An id outside the table logs and answers the first theme, so a bad stored id still draws a board.
    static ZaPi_SkinConfig getCurSkinConfig(int skinId);
    static ZaPi_SkinConfig getRandomSkinList();
    static bool checkSkinUnlocked(int id);
    static void useThemeSkin(int skinId);
    static void unlockNewSkin(int skinId);
    static void removeNewSkin(int skinId);

    // The whole purchase: the price is spent, then the theme is made usable and chosen. Refused (false, and
    // nothing changes) when the balance is short or the theme is not in the table.
    static bool unlockByCoins(int skinId);
    // The reward of a watched video: the theme is made usable and chosen.
    static void unlockByVideo(int skinId);

    // The tile face set number of a theme (its cubeUrl read as an integer; 1 when unreadable).
    static int cubeSetOf(const ZaPi_SkinConfig& config);

  private:
    static void storeUnlockList();
    static void storeNewUnlockList();
};
