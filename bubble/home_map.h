#pragma once
// The home page's level map: an endless column of pages, each with six level nodes along a winding road,
// later pages above earlier ones. Only a small window of pages exists (`eng::RecyclingList`): a page that
// scrolls out at one end moves to the other and shows the page a window further on, so the object count
// stays the same however far the map is scrolled. The window is built around the newest level, and a drag
// tells the home page to slide its buttons away until 0.6 s after the drag ends.
#include <memory>
#include <string>

#include "bubble/rules/level_map.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/recycling_list.h"

namespace eng {
class ScrollRect;
}

namespace bubble {

// One level node: number, three stars, lock, the newest-level mark with its light, the boss logo.
class Q5_07_MoTaVe_levelItem : public eng::Component {
  public:
    int curLV = 1;
    NodeLook look;

    void init(int showLv);
    // A tap: an open node opens "levelPanel" for its level.
    void onTap();

  protected:
    void awake() override;
};

// One page of the map: fills its nodes for a page index.
class Q5_07_MoTaVe_scrollViewItem : public eng::Component {
  public:
    int page = 0;
    eng::Handle<eng::GameObject> lab;  // the page number, shown in test mode only
    void init(int mapInd);

  private:
    void showPageNumber(int mapInd);
};

class Q5_07_MoTaVe_scrollViewBase : public eng::Component {
  public:
    static Q5_07_MoTaVe_scrollViewBase* instance;
    static constexpr const char* kDragStart = "Q5_07_MoTaVe_MAPSCORLLVIEWSTART";
    static constexpr const char* kDragOver = "Q5_07_MoTaVe_MAPSCORLLVIEWOVERS";

    // Scene settings.
    eng::Handle<eng::GameObject> content, pagePattern;
    float intervalY = 720;  // one page along the map
    MapLayout layout{};
    bool isAutoScroll = false;

    UnlockLVInfo unlockLVInfo;
    int newestLV = 1;

    // Rebuilds the window around level `lv` (0: the newest) and scrolls there.
    void returnNewestLVPage(int lv);
    // The page the viewport's centre shows.
    int pageAtCentre() const;
    const eng::RecyclingList& list() const { return list_; }
    NodeLook lookOf(int level) const;

    void hideBtn();
    void showBtn();

  protected:
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

  private:
    int itemOfPage(int page) const { return layout.pages - 1 - page; }
    eng::ScrollRect* scroll() const;

    eng::RecyclingList list_;
    int dragEndTimer_ = 0;
    int showTimer_ = 0;
    float autoTime_ = 0;
};

}  // namespace bubble
