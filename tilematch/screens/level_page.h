#pragma once
// The level page of one map: a grid of level buttons, three a row, each with its lock, its number and its
// best stars. A level won for the first time lights its stars one by one the first time the page shows it.
#include <string>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "tilematch/screens/drop_panel.h"

namespace eng {
class Text;
}
class ZaPi_i18nLabel;

class ZaPi_levelItem : public eng::Component {
  public:
    static constexpr float kFirstStarDelay = 0.4f;
    static constexpr float kStarStep = 0.3f;

    eng::Handle<eng::Text> lab_lv;
    eng::Handle<eng::GameObject> lockObj;
    eng::Handle<eng::GameObject> starInfo;  // child i is star i; its child 0 the lit star, child 1 a burst
    eng::Handle<eng::GameObject> nextMark;  // the level to play next

    void InitInfo(int mapID, int level, int newst, bool isDoAni, int unlockLevel);
    void doAniStar(int num);
    void onPress();

    bool isOpen() const { return open_; }
    int level() const { return level_; }

  private:
    eng::Routine lightOneByOne(int stars, int dotLevel);
    void lightStar(int index, bool burst);
    int mapID_ = 1;
    int level_ = 1;
    bool open_ = false;
};

class ZaPi_selectLevelPanel : public ZaPi_DropPanel {
  public:
    static inline ZaPi_selectLevelPanel* instance = nullptr;
    static constexpr float kRowHeight = 130;

    eng::Handle<eng::GameObject> levelItemPre;
    eng::Handle<eng::GameObject> levelItemPa;
    eng::Handle<eng::Text> lab_starInfo;
    eng::Handle<ZaPi_i18nLabel> lab_title;

    void InitInfo(int starNum, int currentMapTotleNum, int mapID);
    void buttonCallback(const std::string& customData);
    void onDestroyed() override;
};
