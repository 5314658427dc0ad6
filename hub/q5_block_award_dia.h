#pragma once
// The award dialog: shows awards the opener has already paid and offers one rewarded video that pays them
// once more (then shows them doubled). Opening it does not pause the classic mode.
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "hub/q5_block_dia_base.h"
#include "hub/q5_block_records.h"

namespace eng {
class GameObject;
}

class Q5_BLOCK_AwardDia : public Q5_BLOCK_DiaBase {
  public:
    std::vector<taskAwardItem> itemData;
    eng::Handle<eng::GameObject> content;
    eng::Handle<eng::GameObject> awardItem;
    eng::Handle<eng::GameObject> btnSure, btnAgain, btnClose;
    std::string sf_singleCube = "prop_singleCube", sf_coin = "icon_coin", sf_rotateCube = "prop_rotateCube",
                sf_pliers = "prop_pliers";
    std::map<std::string, std::string> iconList;
    bool doubled = false;

    void initPanel();
    void videoClick(const std::string& target);
    eng::GameObject* getAwardItem(const taskAwardItem& a);
    static void RemoveAllChildren(eng::GameObject& parent);

  protected:
    void start() override;
    bool pausesClassicMode() const override { return false; }
};
