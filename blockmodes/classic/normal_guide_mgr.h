#pragma once
// The classic mode's guide text reader: the tutorial steps of its variant and the star-goal table.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "hub/rules/block_stage.h"

class Q5_BNormal_GuideMgr : public eng::Component {
  public:
    struct guideItem {
        std::string type;
        std::vector<std::vector<int>> stage;
        int basketId = 0;
        std::vector<int> figerGoal;
        std::vector<BlockCell> tipArea;
    };

    std::string txt = "Q5_BNormal/config/guide";  // resource path of the guide text
    std::vector<guideItem> config;

    // Reads the steps under `key` ("normal" or "bomb") and the star-goal table under "starGoalData"; a
    // missing or malformed text logs and leaves both empty.
    void init(const std::string& key);
};
