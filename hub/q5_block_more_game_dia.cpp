/*
 * Looks up the scene for a pressed button in a fixed table and jumps there if the build has it;
 * otherwise a toast appears and the player stays.
 */
#include "hub/q5_block_more_game_dia.h"

#include <utility>

#include "engine/core/log.h"
#include "hub/block_mode_links.h"
#include "hub/hub_services.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_global.h"

std::string Q5_BLOCK_MoreGameDia::sceneFor(const std::string& type) {
    static const std::pair<const char*, const char*> kScenes[] = {
        {"target", "Q5_BTarget_Game"},     {"momv", "Q5_H_BlockColor_Game"}, {"2048", "Q5_3_2048_3_Game"},
        {"dunel", "Q5_07_MoTaVe_Loading"}, {"puzzle", "Q5_BPuzzle_Game"},    {"bomb", "Q5_BNormal_Game"},
        {"pivra", "ZaPi_Loading"},         {"wuvo", "Q5_BSaveWood_Game"},
    };
    for (const auto& [key, scene] : kScenes) {
        if (type == key) return scene;
    }
    return {};
}

void Q5_BLOCK_MoreGameDia::btnCall(const std::string& type) {
    hub_services::playEffect("btn");
    std::string scene = sceneFor(type);
    if (!scene.empty()) {
        // Asked at tap time: a game whose scene is registered later opens from the same button.
        if (!Q5_BLOCK_Global::sceneExists(scene)) {
            eng::logWarn("scene ", scene, " is not in this build; staying here");
            hub_services::showToast(Q5_BLOCK_i18nMgr::getString("more_soon"));
            return;
        }
        // The hook may be unset, so it is tested first. It runs ahead of the jump, so the "bomb"
        // mode is handed over before the scene change is requested.
        if (type == "bomb" && Q5_BLOCK_ModeLinks::initClassicGame)
            Q5_BLOCK_ModeLinks::initClassicGame("bomb");
        Q5_BLOCK_Global::JumpScene(scene, true);
    }
    // Reached after a jump and for a type without a table entry; the branch for an absent scene
    // returns earlier.
    hub_services::clearAudioData();
}
