#pragma once
// The save-the-wood controller on "Canvas": builds a level's woods on the 6 x 6 board, slides them under
// the player's drags (swept against the edges and the other woods), snaps them to their cells, counts the
// moves, shows when the hero's road is clear, removes a blocking wood on a hint, runs the tutorial boards
// and opens the level-complete dialog when the hero leaves through the right edge.
#include <functional>
#include <string>
#include <vector>

#include "blockmodes/savewood/rules/wood_geometry.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
struct PointerEventData;
}
class Q5_BSaveWood_BlockItem;
class Q5_BSaveWood_GameUI;
class Q5_BLOCK_FigerAction;

class Q5_BSaveWood_Game : public eng::Component {
  public:
    enum class IDIRE { SU = 0, HENG = 1 };
    struct levelItem {
        std::string board;
    };
    static constexpr const char* kExampleLevel =
        "1,2,1,1,2 3,4,1,0,3 0,5,1,0,2 3,5,1,0,2 0,1,0,0,2 2,4,0,0,2 4,0,0,0,3 5,0,0,0,3 \n";
    static inline Q5_BSaveWood_Game* instance = nullptr;

    eng::Handle<eng::GameObject> blockItem;  // the wood template
    eng::Handle<eng::GameObject> stageWrap;  // the board frame: top-left origin, y up
    eng::Handle<eng::GameObject> endLogo;
    float woodWidth = savewood::kWoodWidth;
    float stageWidth = 0;
    int guideIndex = -1;
    std::string levelData = kExampleLevel;

    void initLevel();
    void replayCall();
    // Loads "config/<file>" of the mode and hands its boards on; a file that is missing or not a level
    // file hands on nothing.
    void getJson(const std::string& file, const std::function<void(const std::vector<levelItem>&)>& then);
    void initStage();
    static std::vector<int> splitToInt(const std::string& text, char separator);
    eng::GameObject* getWoodItem(const std::vector<int>& record);
    void RemoveAllChildren(eng::GameObject& node);
    void woodMove(Q5_BSaveWood_BlockItem& wood, const eng::PointerEventData& event);
    // Moves the wood by as much of `offset` as its axis allows; false when it cannot move at all.
    bool checkMoveTo(Q5_BSaveWood_BlockItem& wood, IDIRE direction, float offset);
    void woodMoveEnd(Q5_BSaveWood_BlockItem& wood, const eng::PointerEventData& event);
    void checkGameover(Q5_BSaveWood_BlockItem& wood);
    std::vector<Q5_BSaveWood_BlockItem*> getWoodsOnRoad() const;
    void checkOpen();
    void hintFun();
    void initGuide();
    void skipGuide();
    void hideFinger();

    // The woods under the board, in child order.
    std::vector<Q5_BSaveWood_BlockItem*> woods() const;
    Q5_BSaveWood_GameUI* GameUI() const;
    int guideSteps() const;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    Q5_BLOCK_FigerAction* finger() const;
    std::vector<savewood::WoodBox> boxes(const std::vector<Q5_BSaveWood_BlockItem*>& list) const;
    // Where a screen point lies on the board frame.
    eng::Vec2 boardPoint(eng::Vec2 screen) const;
    // A level that cannot be played: one log line, an empty paused board, and the level page.
    void refuseLevel(const std::string& why);
    bool hinting_ = false;
};
