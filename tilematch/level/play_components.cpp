#include "tilematch/level/play_components.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_image.h"
#include "framework/ui_manager.h"
#include "tilematch/economy/buy_panel.h"
#include "tilematch/economy/get_prop_show.h"
#include "tilematch/economy/prop_data.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/guide/ui_effects.h"
#include "tilematch/level/game_ui_manager.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/operate_button.h"
#include "tilematch/level/result_panels.h"
#include "tilematch/level/star_bar_view.h"
#include "tilematch/level/task_finished_ani.h"
#include "tilematch/screens/game_guide.h"
#include "tilematch/shell/module_start.h"
#include "tilematch/shell/shell_links.h"
#include "tilematch/shell/task_data.h"
#include "tilematch/themes/theme_links.h"

namespace {

ZaPi_GameUIManager* hud() {
    return ZaPi_GameUIManager::instance.get();
}
ZaPi_ProgreshDownManager* starBar() {
    return ZaPi_ProgreshDownManager::instance.get();
}

// The level flow reaches the HUD, the star bar and the result panels through its hooks; each answers
// sensibly while its part is not in the scene.
void setLevelHooks() {
    using H = ZaPi_LevelHooks;
    H::setUpDownPosOut = [] {
        if (auto* h = hud()) h->setUpDownPosOut();
    };
    H::moveAllBtnOut = [](std::function<void()> done) {
        if (auto* h = hud())
            h->moveAllBtnOut(std::move(done));
        else if (done)
            done();
    };
    H::doAction = [](std::function<void()> then) {
        auto* h = hud();
        if (!h || h->finishedNum >= 3) {
            if (then) then();
            return;
        }
        h->doAction(std::move(then));
    };
    H::finishedNum = [] {
        auto* h = hud();
        return h ? static_cast<int>(h->finishedNum) : 3;
    };
    H::setLevelLabel = [](int mapID, int level) {
        auto* h = hud();
        if (!h || !h->lab_level) return;
        if (auto* label = h->lab_level->gameObject().getComponent<ZaPi_i18nLabel>())
            label->init("levelx", {std::to_string(mapID), std::to_string(level)});
        else
            h->lab_level->setText(
                ZaPi_i18nMgr::getString("levelx", {std::to_string(mapID), std::to_string(level)}));
    };
    H::showClickSke = [](float x, float y) {
        if (auto* h = hud()) h->ShowClickSke({x, y, 0});
    };
    H::starBarReset = [] {
        if (auto* b = starBar()) b->reset();
    };
    H::starBarSetOpen = [](bool open) {
        if (auto* b = starBar()) b->setOpenStatue(open);
    };
    H::starBarOnTriple = [] {
        if (auto* b = starBar()) b->tripleCleared();
    };
    H::starNum = [] {
        auto* b = starBar();
        return b ? b->starNum() : 3;
    };
    H::showSuccessPanel = [] {
        VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_succesPanel>(
            "successPanel", [](ZaPi_succesPanel& panel) { panel.Init(); });
    };
    H::showFailPanel = [] { VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_failPanel>("failPanel"); };
    // Every caller plays it twice over.
    H::taskFinishedAni = [] {
        if (auto* ani = ZaPi_TaskFinishedAni::instance.get()) ani->doAni(2, {});
    };
    ZaPi_StartupHooks::loadPropData = [] { ZaPi_PropData::Init(); };
    // A task completed while the HUD is up shows on its badge at once.
    ZaPi_TaskManager::hooks.hudCompleted = [] {
        if (auto* h = hud()) h->hasTaskAction();
    };
}

// The finger guide lights a prop button in place (a hole in its dimmer); its step opens the button's lock.
// Tasks and check-in pay props and show the reward popup through the shell's hooks.
void setShellHooks() {
    ZaPi_GuideHooks::propButton = [](ZaPi_ENUM_GuideType type) -> eng::GameObject* {
        auto* h = hud();
        if (!h) return nullptr;
        ZaPi_OperateButton* button = type == ZaPi_ENUM_GuideType::RECALL    ? h->btn_recall.get()
                                     : type == ZaPi_ENUM_GuideType::HINT    ? h->btn_hint.get()
                                     : type == ZaPi_ENUM_GuideType::REFRESH ? h->btn_refresh.get()
                                                                            : nullptr;
        if (!button) return nullptr;
        button->setLockState(true);
        return &button->gameObject();
    };
    // A theme's background shows in the game scene's backdrop (the canvas's "bg"); a failed theme video
    // counts down on its button's overlay.
    ZaPi_ThemeLinks::changeGameBg = [](const std::string& sprite) {
        auto* h = hud();
        return h && h->changeBgByRes(sprite);
    };
    ZaPi_ThemeLinks::videoCountdown = [](eng::GameObject& overlay) {
        if (auto* shader = overlay.getComponent<ZaPi_btnShader>()) shader->ShowTimeDown();
    };
    // A prop reward flies to its button while the HUD is in the scene (award ids 1 undo, 2 hint, 3 shuffle).
    ZaPi_GetPropShow::propTarget = [](int awardId) -> eng::GameObject* {
        auto* h = hud();
        if (!h) return nullptr;
        ZaPi_OperateButton* button = awardId == 1   ? h->btn_recall.get()
                                     : awardId == 2 ? h->btn_hint.get()
                                     : awardId == 3 ? h->btn_refresh.get()
                                                    : nullptr;
        return button ? &button->gameObject() : nullptr;
    };
    ZaPi_ShellHooks::changeProp = [](int num, int propType) {
        return ZaPi_PropData::ChangeProp(num, static_cast<ZaPi_ENUM_PropType>(propType));
    };
    ZaPi_ShellHooks::showRewards = [](eng::GameObject& parent, const std::vector<ZaPi_AwardInfo>& awards,
                                      eng::GameObject* coinTarget) {
        ZaPi_GetPropShow::Show(parent, awards, coinTarget);
    };
}

}  // namespace

void ZaPi_DefinePlayComponents() {
    static bool defined = false;
    if (defined) return;
    defined = true;
    ZaPi_DefineUiEffects();
    ZaPi_DefineStarBar();
    ZaPi_DefineGameUi();
    ZaPi_DefineTaskFinishedAni();
    ZaPi_DefineOperateButton();
    ZaPi_DefineResultPanels();
    ZaPi_DefineBuyPanel();
    ZaPi_DefineRewardPopup();
    setLevelHooks();
    setShellHooks();
}
