#pragma once
// What the shell's screens ask of the rest of the module: the scene changes, paying awards, the reward
// popup and the theme side panel. The props, the popup and the side panel belong to other parts of the
// module; each sets its slot once when it registers, and an empty slot means the part is absent (props are
// then not paid and logged, no popup shows, the side panel counts as hidden and still).
#include <functional>
#include <string_view>
#include <vector>

#include "framework/kit/rules/grant.h"
#include "tilematch/rules/award_info.h"

namespace eng {
class GameObject;
}

struct ZaPi_ShellHooks {
    // Adds `num` of a prop (propType: undo 0, hint 1, shuffle 2); false when refused.
    static inline std::function<bool(int num, int propType)> changeProp;
    // The reward popup over `parent` with awards already paid; gold flies to `coinTarget` when given.
    static inline std::function<void(eng::GameObject& parent, const std::vector<ZaPi_AwardInfo>& awards,
                                     eng::GameObject* coinTarget)>
        showRewards;
    // The theme side panel: whether it may move, whether it is shown, and showing or hiding it (`done`
    // runs when the move has finished).
    static inline std::function<bool()> themeCanChange;
    static inline std::function<bool()> themeShown;
    static inline std::function<void(bool show, std::function<void()> done)> showTheme;
};

namespace zapi_shell {

// Sets the level to play and goes to the game scene behind the curtain.
void playLevel(int mapID, int level);
void jumpTo(std::string_view scene);
void click();
// The module's wallet for the kit's grants: coins to the shared balance, props to their counts; a price comes
// off the shared balance only when it covers it.
kit::Wallet wallet();

}  // namespace zapi_shell
