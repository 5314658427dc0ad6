#pragma once
// One wood on the board: its record, its picture by axis and length, the highlight while it is dragged, and
// the position of its last counted move. Drags go to the controller, which moves the wood.
#include <map>
#include <string>
#include <vector>

#include "blockmodes/savewood/rules/wood_geometry.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/event_handlers.h"

class Q5_BSaveWood_Game;

class Q5_BSaveWood_BlockItem : public eng::Component,
                               public eng::IBeginDragHandler,
                               public eng::IDragHandler,
                               public eng::IEndDragHandler {
  public:
    enum class IDIRE { SU = 0, HENG = 1 };

    std::string sf_su_2 = "wood_su_2", sf_su_3 = "wood_su_3";
    std::string sf_heng_2 = "wood_heng_2", sf_heng_3 = "wood_heng_3";
    std::string sf_hero = "wood_hero";
    eng::Handle<eng::GameObject> img;     // the picture
    eng::Handle<eng::GameObject> effect;  // the highlight
    std::vector<int> itemData;            // column, row, axis, hero flag, length
    std::map<int, std::string> heng, su;
    Q5_BSaveWood_Game* Game = nullptr;
    float ox = 0, oy = 0;

    // Picks the picture for the record and switches the highlight off.
    void init();
    void setLight(bool on);

    savewood::WoodRecord record() const;
    bool isHero() const { return itemData.size() == 5 && itemData[3] == 1; }
    bool isHeng() const { return itemData.size() == 5 && itemData[2] == 1; }
    // The wood's box on the board frame (its parent's local space).
    savewood::WoodBox box() const;

    void onBeginDrag(eng::PointerEventData& data) override;
    void onDrag(eng::PointerEventData& data) override;
    void onEndDrag(eng::PointerEventData& data) override;

  protected:
    void start() override;
};
