#include "blockmodes/classic/normal_guide_mgr.h"

#include "blockmodes/classic/normal_game_ui.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/res_mgr.h"

void Q5_BNormal_GuideMgr::init(const std::string& key) {
    config.clear();
    auto text = VoskarSDK_ResMgr::GetInstance().LoadByPath<VoskarSDK_TextAsset>(txt);
    if (!text) {
        eng::logWarn("classic guide text ", txt, " is missing");
        return;
    }
    auto root = eng::parseJson(text->text, txt);
    if (!root || !root->is_object()) return;
    if (auto steps = root->find(key); steps != root->end() && steps->is_array()) {
        for (const auto& step : *steps) {
            if (!step.is_object()) continue;
            guideItem item;
            item.type = step.value("type", std::string());
            item.basketId = step.value("basketId", 0);
            if (step.contains("stage") && step["stage"].is_array())
                item.stage = step["stage"].get<std::vector<std::vector<int>>>();
            if (step.contains("figerGoal") && step["figerGoal"].is_array())
                item.figerGoal = step["figerGoal"].get<std::vector<int>>();
            if (step.contains("tipArea") && step["tipArea"].is_array())
                for (const auto& cell : step["tipArea"])
                    if (cell.is_array() && cell.size() == 2)
                        item.tipArea.push_back({cell[0].get<int>(), cell[1].get<int>()});
            config.push_back(std::move(item));
        }
    }
    std::vector<ClassicStarGoal> goals;
    if (auto table = root->find("starGoalData"); table != root->end() && table->is_array()) {
        for (const auto& entry : *table) {
            if (!entry.is_object()) continue;
            ClassicStarGoal goal;
            goal.starNum = entry.value("starNum", 6);
            if (entry.contains("award") && entry["award"].is_array())
                for (const auto& award : entry["award"])
                    if (award.is_object())
                        goal.award.push_back({award.value("value", 1), award.value("key", std::string()),
                                              award.value("type", 2)});
            goals.push_back(std::move(goal));
        }
    }
    if (!goals.empty()) Q5_BNormal_GameUI::starGoalConfig = std::move(goals);
}
