#pragma once
// The tile-match module's static helpers: scene changes behind the module's curtain, toasts, the loading
// overlay, the coin flight, the language and small layout operations.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "tilematch/shell/globe_val.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
struct VoskarSDK_CoinAniNodeData;

class ZaPi_Func {
  public:
    // With the curtain the scene changes once both the curtain has closed and the background load has
    // reported, whichever comes last. A scene this build does not hold logs a line and goes to the module's
    // home, or the hub's home when the module has none.
    static void JumpScene(std::string_view Scenename, bool isShowCurtain = true);
    // Closes the curtain (made from "prefab/other/curtain" on first use) and runs the callback when closed.
    static void showCurtainAni(std::function<void()> closeFinishedCallBack);
    // The entered scene has finished loading: the curtain may open.
    static void closeCutrain();
    static std::string GetCurSceneName();
    static void ShowLoading();
    static void HideLoading();
    static void ShowToast(std::string_view des);
    static void ShowCoinAni(VoskarSDK_CoinAniNodeData coinData);
    // Reuses the parent's children as a pool: the first `num` (made from the template when missing) are
    // switched on and returned in child order, the rest switched off.
    static std::vector<eng::GameObject*> cloneItemsPool(eng::GameObject& templ, eng::GameObject& parent,
                                                        int num);
    // Sets width W and height H of a rectangle; a value of 0 or less keeps that side.
    static void setHOrW(eng::Transform& rect, float H, float W);
    // Sibling order by rows (see zapi::rowOrder).
    static void SetSlib(const std::vector<eng::Transform*>& items);
    static ZaPi_Langue GetCurLangue();
    // Keeps the colour, sets the alpha.
    template <class T>
    static void setOpacity(T& graphic, float opa) {
        graphic.color.a = opa;
    }

    // A scene of this build by name (the hub's scene table answers for scenes outside the module).
    static bool hasScene(std::string_view name);
    // The module's home when this build has it, else the hub's home.
    static std::string homeScene();
};
