/*
 * Keeps the theme table, the usable themes, the ones still marked new and the chosen one, and
 * writes changes to storage as they happen. Init fills the table and then loads the stored state,
 * repairing what does not fit. Buying and the video reward meet in unlockByVideo, which first
 * makes the theme usable and then chooses it. Screens learn of changes through two events, one for
 * the chosen theme and one for the new marks.
 */
#include "tilematch/shell/skin_data.h"

#include <algorithm>
#include <limits>
#include <random>

#include "engine/core/log.h"
#include "framework/event_center.h"
#include "framework/kit/rules/grant.h"
#include "framework/storage_mgr.h"
#include "tilematch/shell/shell_links.h"

namespace {

constexpr int kThemes = 9;
// Ids 0 to 3 are free; InitSkinStor relies on the free themes being the lowest ids.
constexpr int kFreeThemes = 4;

bool known(int id) {
    return id >= 0 && id < kThemes;
}

bool contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// A stored list as the module uses it: ids of the table, each once, in stored order.
std::vector<int> cleaned(const std::vector<int>& stored, const char* key) {
    std::vector<int> out;
    for (int id : stored) {
        if (!known(id)) {
            eng::logWarn("themes: stored ", key, " holds the unknown id ", id, "; dropped");
            continue;
        }
        // The first occurrence keeps its place: {5, 5, 12} becomes {5}, since 12 is outside 0 to
        // 8.
        if (!contains(out, id)) out.push_back(id);
    }
    return out;
}

}  // namespace

void ZaPi_SkinData::Init() {
    static const int iconFaces[kThemes][3] = {{20, 7, 11}, {6, 10, 16}, {6, 12, 15}, {1, 16, 8},  {19, 15, 1},
                                              {14, 20, 5}, {8, 13, 1},  {16, 9, 2},  {12, 20, 11}};
    for (int id = 0; id < kThemes; ++id) {
        std::string name = std::to_string(id + 1);
        // Id 3 gets the name "4" and costs nothing; id 4 gets the name "5", a price of 500 and a
        // videoTime of 1.
        bool free = id < kFreeThemes;
        SkinConfig[id] = {id, name, name, name, true, free ? 0.0f : 500.0f, free ? 0 : 1};
        ThemeIconConfig[id] = {{iconFaces[id][0], iconFaces[id][1], iconFaces[id][2]}};
    }
    InitSkinStor();
}

// Loads the stored state and falls back to theme 0 for an unusable choice. That fallback changes
// only curThemeId; the stored text stays until useThemeSkin next writes it.
void ZaPi_SkinData::InitSkinStor() {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    std::string chosen = store.GetString(CurThemeKey, "0");
    int id = 0;
    try {
        size_t used = 0;
        id = std::stoi(chosen, &used);
        // stoi stops at the first character that is not a digit, so "3x" would read as 3.
        // Comparing the used length sends it to the same handler as text with no number or one out
        // of range.
        if (used != chosen.size()) throw std::invalid_argument("trailing text");
    } catch (const std::exception&) {
        eng::logWarn("themes: stored ", CurThemeKey, " \"", chosen, "\" is not a number; theme 0 chosen");
        id = 0;
    }
    newSkinUnlockList = cleaned(store.GetObject<std::vector<int>>(NewUnlockListKey, {}), NewUnlockListKey);
    std::vector<int> stored = store.GetObject<std::vector<int>>(UnlockListKey, {0, 1, 2, 3});
    skinUnlockList = cleaned(stored, UnlockListKey);
    // Free themes missing from the record are added at the end: a stored {5, 5, 12} ends as {5, 0,
    // 1, 2, 3}. The list is written back only when it differs from what was stored.
    for (int free = 0; free < kFreeThemes; ++free)
        if (!contains(skinUnlockList, free)) skinUnlockList.push_back(free);
    if (skinUnlockList != stored) storeUnlockList();
    // Comes after the list is complete, or a free theme absent from the record would be rejected.
    // Ids outside the table fail here too, as the list holds only known ones.
    if (!checkSkinUnlocked(id)) {
        eng::logWarn("themes: stored theme ", id, " is not usable; theme 0 chosen");
        id = 0;
    }
    curThemeId = id;
}

const std::vector<ZaPi_SkinConfig>& ZaPi_SkinData::getSkinList() {
    // Copied from the map once, in id order, and then reused by later calls.
    if (SkinConfigList.empty())
        for (const auto& [id, config] : SkinConfig) SkinConfigList.push_back(config);
    return SkinConfigList;
}

ZaPi_SkinConfig ZaPi_SkinData::getCurSkinConfig(int skinId) {
    // Filling an empty table first ensures that the fallback below has a first theme to return.
    if (SkinConfig.empty()) Init();
    if (auto it = SkinConfig.find(skinId); it != SkinConfig.end()) return it->second;
    eng::logWarn("themes: no theme ", skinId, "; the first theme is used");
    return SkinConfig.begin()->second;
}

ZaPi_SkinConfig ZaPi_SkinData::getRandomSkinList() {
    const auto& list = getSkinList();
    static std::mt19937 random{std::random_device{}()};
    // The distribution includes both bounds, hence size minus one. Locked themes can be drawn as
    // well.
    return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(random)];
}

bool ZaPi_SkinData::checkSkinUnlocked(int id) {
    return contains(skinUnlockList, id);
}

// Does not check that the theme is usable; that is up to the caller. Memory and storage are both
// updated before ON_USE_THEMESKIN goes out, so its listeners read the new choice from either.
void ZaPi_SkinData::useThemeSkin(int skinId) {
    curThemeId = skinId;
    removeNewSkin(skinId);
    VoskarSDK_StorageMgr::GetInstance().SetString(CurThemeKey, std::to_string(skinId));
    VoskarSDK_EventCenter::GetInstance().EventTrigger(ON_USE_THEMESKIN);
}

// Stores the list and sends the event even when the theme carried no new mark.
void ZaPi_SkinData::removeNewSkin(int skinId) {
    newSkinUnlockList.erase(std::remove(newSkinUnlockList.begin(), newSkinUnlockList.end(), skinId),
                            newSkinUnlockList.end());
    storeNewUnlockList();
    VoskarSDK_EventCenter::GetInstance().EventTrigger(ON_NEW_SKIN_CHANGE);
}

void ZaPi_SkinData::unlockNewSkin(int skinId) {
    // A theme already usable leaves at once: no second entry, no new mark and no event.
    if (checkSkinUnlocked(skinId)) return;
    skinUnlockList.push_back(skinId);
    if (!contains(newSkinUnlockList, skinId)) {
        newSkinUnlockList.push_back(skinId);
        storeNewUnlockList();
    }
    VoskarSDK_EventCenter::GetInstance().EventTrigger(ON_NEW_SKIN_CHANGE);
    storeUnlockList();
}

bool ZaPi_SkinData::unlockByCoins(int skinId) {
    if (!known(skinId)) {
        eng::logWarn("themes: no theme ", skinId, " to buy");
        return false;
    }
    // A theme already usable is only chosen: nothing is charged twice.
    if (checkSkinUnlocked(skinId)) {
        useThemeSkin(skinId);
        return true;
    }
    // The range test below compares as double because float cannot hold 2147483647 and rounds it
    // to 2147483648; a price of that size would pass a float comparison and overflow the int. The
    // test is negated as a whole so that a price that is not a number, for which every comparison
    // is false, is refused too.
    const float gold = getCurSkinConfig(skinId).gold;
    // A price below 0 (it would pay coins), beyond what a balance holds or not a number comes from a damaged
    // table: the theme is not sold. A fraction of a coin is not charged.
    if (!(gold >= 0 && static_cast<double>(gold) <= std::numeric_limits<int>::max())) {
        eng::logWarn("themes: theme ", skinId, " costs ", gold, " coins; not sold");
        return false;
    }
    // The price is taken through the module's wallet (refused when short) and the theme stored as usable and
    // chosen in the same frame, before the panel shows it.
    if (!kit::spend(zapi_shell::wallet(), "a theme", static_cast<int>(gold))) return false;
    unlockByVideo(skinId);
    return true;
}

// Unlocking marks the theme as new and choosing it clears that mark again, so a theme gained this
// way is not left among the new ones. An unknown id is ignored.
void ZaPi_SkinData::unlockByVideo(int skinId) {
    if (!known(skinId)) return;
    unlockNewSkin(skinId);
    useThemeSkin(skinId);
}

int ZaPi_SkinData::cubeSetOf(const ZaPi_SkinConfig& config) {
    try {
        // Theme 4 carries "5" and so uses face set 5. Text without a leading number, or with one
        // too large for int, gives set 1.
        return std::stoi(config.cubeUrl);
    } catch (const std::exception&) {
        eng::logWarn("themes: face set \"", config.cubeUrl, "\" is not a number; set 1 used");
        return 1;
    }
}

void ZaPi_SkinData::storeUnlockList() {
    VoskarSDK_StorageMgr::GetInstance().SetObject(UnlockListKey, skinUnlockList);
}

void ZaPi_SkinData::storeNewUnlockList() {
    VoskarSDK_StorageMgr::GetInstance().SetObject(NewUnlockListKey, newSkinUnlockList);
}
