#pragma once
// What the HUD, the star bar and the result panels need of the rest of the game scene (the level
// controller, the board, the collection bar, the finger guide, the tasks, the theme list and the module's
// texts), in one place, so that the play screens stay apart from how those parts are built. Every call
// answers a safe default while its part is not in the scene.
#include <functional>
#include <string>
#include <vector>

#include "tilematch/rules/bar.h"
#include "tilematch/rules/level_tables.h"

namespace eng {
class GameObject;
}

namespace zapi_play {

// ---- module values and texts
bool androidOutApk();
std::string text(const std::string& key, const std::vector<std::string>& params = {});
void toast(const std::string& key, const std::vector<std::string>& params = {});
void sound(const std::string& name);
void jumpHome();
void openPanel(const std::string& name);
void closePanel(const std::string& name);

// ---- the level
bool levelOver();
int level();
int mapID();
zapi::ZaPi_LevelInfoOne currentLevelInfo();
// The level after the current one, or level < 0 when the current one is the last of the last map.
zapi::ZaPi_LevelAndMap nextLevel();
void startLevel(int level, int mapID);
// A revive: the last tiles of the bar go back to the board and play goes on. False when the scene cannot.
bool revive();

// ---- the board and the bar
// Every bar entry in bar order (kinds and states).
std::vector<zapi::BarEntry> barEntries();
// Every tile of the level in board order: its kind while on the board, -1 otherwise.
std::vector<int> boardKinds();
// Sends the bar's tile at `barIndex` back to its board place.
void sendBack(int barIndex);
// Flies these board tiles (indices as in boardKinds) into the bar.
void fetchTiles(const std::vector<int>& tiles);
// Re-deals the faces of the tiles on the board, with their shrink-and-grow.
void shuffleBoard();
// The bar's own answer to an undo with nothing to take back (its toast and note).
void nothingToUndo();
// The collection bar shown (HUD in) or put out of sight (HUD out).
void setCollectionBarShown(bool shown);

// ---- finger guide, tasks and the theme list
// 1 undo, 2 hint, 3 shuffle: the guide of that prop is running now.
bool guideActive(int guideType);
void endGuide(int guideType);
// Counts a task action; true when a task became complete (its badge animation is started).
bool taskAction(int action, int amount);
bool taskRewardReady();
enum class ThemeList { Absent, Moving, Shown, Closed };
ThemeList themeList();
void closeThemeList(std::function<void()> closed);
void themeListOut(bool animated);
void themeListIn();

}  // namespace zapi_play
