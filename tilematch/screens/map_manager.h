#pragma once
// The map scene: the module's maps as a tall column of pictures on the engine's recycling list (a few
// picture objects stand for every map as the player scrolls), the journey going up from map 1 at the
// bottom. Open maps show their stars and, on the map of the next level, the flag; a tap on an open map
// opens its level page. Locked maps are greyed and take no taps.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/recycling_list.h"
#include "tilematch/rules/level_tables.h"

namespace eng {
class ScrollRect;
class Text;
}  // namespace eng

class ZaPi_MapStarInfo : public eng::Component {
  public:
    eng::Handle<eng::Text> lab_info;
    void setInfo(const std::string& text);
};

class ZaPi_MapItem : public eng::Component {
  public:
    eng::Handle<eng::GameObject> starInfo;  // "mapStarInfoObj"
    eng::Handle<eng::GameObject> flag;      // "flagObj"
    eng::Handle<eng::Text> lab_name;

    void SetInfo(int mapId, const zapi::ZaPi_MapInfoPos* posInfo);
    void onPress();

    int mapId() const { return mapId_; }
    bool isOpen() const { return open_; }

  private:
    int mapId_ = 1;
    bool open_ = false;
    int stars_ = 0;
    int maxStar_ = 0;
};

class ZaPi_MapManager : public eng::Component {
  public:
    static inline ZaPi_MapManager* instance = nullptr;
    static constexpr float kPicturePitch = 1040;  // picture height and the gap between two
    static constexpr int kWindow = 3;

    eng::Handle<eng::ScrollRect> scrollView;
    eng::Handle<eng::GameObject> content;
    eng::Handle<eng::GameObject> mapItemPre;  // one map picture (carries a ZaPi_MapItem)
    eng::Handle<eng::Text> lab_lvInfo;
    eng::Handle<eng::Text> lab_starInfo;
    bool isMapScene = true;

    zapi::ZaPi_LevelAndMap newestLevel;
    int starNum = 0;
    int currentMapTotleNum = 0;

    void ButtonClick(const std::string& eventName);
    // The map a list item stands for: the last map at the top, map 1 at the bottom.
    int mapOfItem(int index) const { return mapCount_ - index; }
    // The scroll position (1 = top) that shows a map in the middle of the view.
    float scrollPositionOf(int mapID) const;
    const eng::RecyclingList& list() const { return list_; }
    static void openLevelPage(int starNum, int maxStar, int mapID);

  protected:
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    eng::RecyclingList list_;
    std::vector<zapi::ZaPi_MapInfoPos> positions_;
    int mapCount_ = 1;
};
