/*
 * Connects the shell's screens to scene changes, the click sound and the shared coin wallet, and
 * reaches the props through their hook.
 */
#include "tilematch/shell/shell_links.h"

#include "engine/core/log.h"
#include "framework/coin_wallet.h"
#include "framework/kit/rules/grant.h"
#include "tilematch/rules/tasks.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/module_start.h"
#include "tilematch/shell/zapi_func.h"

namespace zapi_shell {

void playLevel(int mapID, int level) {
    // Both globals are set before the jump, so they already name this level when the game scene
    // loads.
    ZaPi_GlobeVal::ZaPi_mapID = mapID;
    ZaPi_GlobeVal::ZaPi_level = level;
    ZaPi_Func::JumpScene(ZaPi_GlobeSceneVal::game, true);
}

void jumpTo(std::string_view scene) {
    ZaPi_Func::JumpScene(scene, true);
}

void click() {
    zapi_module::play("ButtonClick");
}

kit::Wallet wallet() {
    kit::Wallet wallet = framework_coins::sharedWallet();
    wallet.addItem = [](std::string_view item, int count) {
        // A negative type, an empty changeProp slot or a refusal all end in the warning.
        const int propType = zapi::propTypeOfItem(item);
        if (propType < 0 || !ZaPi_ShellHooks::changeProp || !ZaPi_ShellHooks::changeProp(count, propType))
            eng::logWarn("tile match: ", count, " of the prop \"", item, "\" could not be paid");
    };
    return wallet;
}

}  // namespace zapi_shell
