/*
 * Registers a scene and the component that answers its buttons. On start the component hands the
 * framework its starting gold, game name and sound table; after that each click arrives in
 * ButtonClick as a string that selects a panel, toast, overlay or coin flight. The coin flight is
 * the one path with delayed work: it stores the coins at once and lets callbacks update the
 * counter while the animation runs.
 */
#include "app/framework_scene.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "framework/audio_mgr.h"
#include "framework/buried_point_info.h"
#include "framework/canvas_dont_destory.h"
#include "framework/check_panel.h"
#include "framework/coin_data.h"
#include "framework/coin_lable.h"
#include "framework/common_init.h"
#include "framework/common_simple_tool.h"
#include "framework/lang_text.h"
#include "framework/scene_canvas.h"
#include "framework/set_panel.h"
#include "framework/ui_manager.h"

namespace app {

namespace {

constexpr const char* kGameName = "VoskarSDK";

VoskarSDK_SoundTable showcaseSounds() {
    return {{"bg", VoskarSDK_musInfo(0.6f, true, true)},
            {"click", VoskarSDK_musInfo(1, false, false)},
            {"btn", VoskarSDK_musInfo(1, false, false, 0.05f)},
            {"coin", VoskarSDK_musInfo(0.8f, false, false, 0.1f)},
            {"checkin", VoskarSDK_musInfo(1, false, false)}};
}

// The buttons of the showcase call ButtonClick with the name of what to open.
class FrameworkShowcase : public eng::Component {
  public:
    // The button sound plays before the name is looked at, so a name that matches no branch still
    // clicks but opens nothing.
    void ButtonClick(const std::string& what) {
        auto& audio = VoskarSDK_AudioMgr::GetInstance();
        audio.PlayAudio("btn");
        auto& ui = VoskarSDK_UIManager::GetInstance();
        if (what == "settings") {
            ui.ShowPanel<SetPanel>("SetPanel");
        } else if (what == "checkin") {
            ui.ShowPanel<CheckPanel>("CheckPanel");
        } else if (what == "toast") {
            VoskarSDK_CommonSimpleTool::ShowToast(VoskarSDK_LangText::pick("金币已到账", "Coins received"));
        } else if (what == "loading") {
            VoskarSDK_CommonSimpleTool::ShowLoading();
            VoskarSDK_CommonSimpleTool::HideLoading();
        } else if (what == "coins") {
            flyCoins(50);
        } else if (what == "developer") {
            // The manager is reached through a plain instance pointer that may be null, in which
            // case the click does nothing beyond its sound.
            if (auto* opener = VoskarSDK_BuriedPointInfoManager::instance) opener->ShowBuriedPointInfoPanel();
        }
    }

  protected:
    void start() override {
        VoskarSDK_CommonInit::SetInitGold(200);
        VoskarSDK_CommonInit::Init(kGameName, showcaseSounds(), true, true);
    }

  private:
    void flyCoins(int amount) {
        eng::GameObject* from = world().find("Canvas/Buttons/BtnCoins");
        eng::GameObject* to = world().find("Canvas/TopBar/Coins/Amount");
        // Both ends of the flight are needed. If either object is missing the method leaves before
        // AddCoin, so no coins are credited.
        if (!from || !to) return;
        // Stored first; the flight only shows it, and the counter counts the coins in as they land.
        auto* label = to->getComponent<VoskarSDK_CoinLable>();
        // The label must hold the amount back before AddCoin raises the stored total, or it could
        // show the new coins before they land.
        if (label) label->HoldBack(amount);
        VoskarSDK_CoinData::AddCoin(amount);
        // The callbacks run later, when the label may no longer exist, so they capture a handle.
        // Without a label the handle is empty: the coins are still stored and flown, and only the
        // label updates are skipped.
        eng::Handle<VoskarSDK_CoinLable> counter =
            label ? label->handleAs<VoskarSDK_CoinLable>() : eng::Handle<VoskarSDK_CoinLable>();
        VoskarSDK_CommonSimpleTool::ShowCoinAni(VoskarSDK_CoinAniNodeData(
            VoskarSDK_CoinAniNode::OverlayPositionOf(*from), VoskarSDK_CoinAniNode::OverlayPositionOf(*to),
            [counter] {
                // Nothing is held back any more from here on. The coin sound is outside the null
                // check and plays even if the label has gone.
                if (auto* l = counter.get()) l->HoldBack(0);
                VoskarSDK_AudioMgr::GetInstance().PlayAudio("coin");
            },
            [counter, amount](int landed) {
                if (auto* l = counter.get()) l->Landed(amount, landed);
            }));
    }
};

}  // namespace

void registerFrameworkScene(eng::World& world) {
    eng::defineComponent<FrameworkShowcase>("FrameworkShowcase")
        .method("ButtonClick", &FrameworkShowcase::ButtonClick);
    world.registerScene(kFrameworkScene, [](eng::World& w) {
        VoskarSDK_InstantiateCameraCanvas(w, "VoskarSDK/scene/FrameworkScene");
    });
}

}  // namespace app
