/*
 * Turns the guide text into the tutorial steps of one variant and the table of star goals. The
 * steps stay in this component, while the goals go to a static table of the HUD class, which the
 * game-over dialog reads too. Entries that are not objects are skipped, and absent fields get
 * defaults.
 */
#include "blockmodes/classic/normal_guide_mgr.h"

#include "blockmodes/classic/normal_game_ui.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "framework/res_mgr.h"

void Q5_BNormal_GuideMgr::init(const std::string& key) {
    // Done before loading, so a second call does not append to old steps and a failed one leaves
    // no steps. The star goals, by contrast, keep their earlier contents on failure.
    config.clear();
    auto text = VoskarSDK_ResMgr::GetInstance().LoadByPath<VoskarSDK_TextAsset>(txt);
    if (!text) {
        eng::logWarn("classic guide text ", txt, " is missing");
        return;
    }
    auto root = eng::parseJson(text->text, txt);
    if (!root || !root->is_object()) return;
    // An absent key gives no steps but does not stop the star goals from being read.
    if (const auto* steps = eng::jsonArray(*root, key)) {
        for (const auto& step : *steps) {
            if (!step.is_object()) {
                eng::logWarn("classic guide ", txt, ": a step is ", step.type_name(),
                             ", not an object; skipped");
                continue;
            }
            guideItem item;
            item.type = eng::jsonGet(step, "type", "");
            item.basketId = eng::jsonGet(step, "basketId", 0);
            item.stage = eng::jsonGet(step, "stage", std::vector<std::vector<int>>());
            item.figerGoal = eng::jsonGet(step, "figerGoal", std::vector<int>());
            // Only pairs are taken: [3, 4] becomes a cell, while [3] is dropped without a log
            // line.
            for (const auto& cell : eng::jsonGet(step, "tipArea", std::vector<std::vector<int>>()))
                if (cell.size() == 2) item.tipArea.push_back({cell[0], cell[1]});
            config.push_back(std::move(item));
        }
    }
    std::vector<ClassicStarGoal> goals;
    if (const auto* table = eng::jsonArray(*root, "starGoalData")) {
        for (const auto& entry : *table) {
            if (!entry.is_object()) {
                eng::logWarn("classic guide ", txt, ": a star goal is ", entry.type_name(),
                             ", not an object; skipped");
                continue;
            }
            ClassicStarGoal goal;
            // The same 6 that the game-over dialog assumes when the table is empty.
            goal.starNum = eng::jsonGet(entry, "starNum", 6);
            if (const auto* awards = eng::jsonArray(entry, "award"))
                for (const auto& award : *awards)
                    if (award.is_object())
                        goal.award.push_back({eng::jsonGet(award, "value", 1), eng::jsonGet(award, "key", ""),
                                              eng::jsonGet(award, "type", 2)});
            // A goal without awards is still added, since goals are chosen by their position in
            // the table.
            goals.push_back(std::move(goal));
        }
    }
    // An empty result does not replace the table, so a text without goals cannot wipe one read
    // earlier.
    if (!goals.empty()) Q5_BNormal_GameUI::starGoalConfig = std::move(goals);
}
