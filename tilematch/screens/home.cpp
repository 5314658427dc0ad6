#include "tilematch/screens/home.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/audio_mgr.h"
#include "framework/check_data.h"
#include "framework/ui_manager.h"
#include "hub/q5_block_global.h"
#include "tilematch/rules/map_view.h"
#include "tilematch/screens/check_panel.h"
#include "tilematch/screens/task_panel.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/level_data.h"
#include "tilematch/shell/shell_links.h"
#include "tilematch/shell/task_data.h"
#include "tilematch/shell/zapi_func.h"

namespace {

void showBadge(eng::GameObject* badge, bool shown) {
    if (!badge) return;
    badge->setActive(shown);
    eng::killTweensOf(*badge);
    badge->transform().setLocalScale({1, 1, 1});
    if (shown)
        eng::tweenScale(badge->handle(), 1.15f, 0.45f)
            .setEase(eng::Ease::InOutSine)
            .setLoops(-1, eng::LoopType::Yoyo);
}

}  // namespace

void ZaPi_Home::start() {
    instance = this;
    ZaPi_Func::closeCutrain();
    ZaPi_GlobeVal::isFirstInGame = false;
    VoskarSDK_AudioMgr::GetInstance().ResumeBgTakeTurns(true);
    SetLvInfo();
    TaskTipSatue();
    CheckTipStatue();
    showLogo();
    const int map = ZaPi_GlobeVal::ZaPi_mapID;
    if (auto* label = lab_lvInfo.get())
        label->setText(std::to_string(map) + "-" + std::to_string(ZaPi_GlobeVal::ZaPi_level));
    if (auto* card = mapCard.get()) card->setSprite(zapi::mapPictureName(map, true));
    if (auto* stars = lab_mapStars.get())
        stars->setText(std::to_string(ZaPi_LevelData::readMapStar(map)) + "/" +
                       std::to_string(ZaPi_LevelData::readMapInfo(map).MaxStar));
    if (++ZaPi_GlobeVal::goHomeTimes >= 2) {
        ZaPi_GlobeVal::goHomeTimes = 0;
        invoke([this] { ShowPanel(); }, kAutoPanelDelay);
    }
}

void ZaPi_Home::onDestroy() {
    if (instance == this) instance = nullptr;
    ZaPi_GlobeVal::isFirstInGame = true;
}

void ZaPi_Home::showLogo() {
    eng::GameObject* mark = logo.get();
    auto reveal = [group = canvasGroup] {
        if (group.get()) eng::tweenFade(group, 1.0f, 0.25f);
    };
    if (!mark) {
        reveal();
        return;
    }
    mark->transform().setLocalScale({0.6f, 0.6f, 1});
    eng::tweenScale(mark->handle(), 1.0f, 0.45f)
        .setEase(eng::Ease::OutBack)
        .onComplete(eng::bindTo(*this, reveal));
}

// The floating tiles drift slowly; they are dimmed while a panel is open over the home.
void ZaPi_Home::update() {
    clock_ += world().time().deltaTime;
    for (std::size_t i = 0; i < liziArr.size(); ++i) {
        auto* tile = liziArr[i].get();
        if (!tile) continue;
        const float phase = clock_ * 0.6f + static_cast<float>(i) * 1.7f;
        tile->transform().setLocalRotation(std::sin(phase) * 8.0f);
    }
}

void ZaPi_Home::ShowLizi(bool isShowLizi) {
    for (auto& tile : liziArr)
        if (auto* image = tile.get()) image->color.a = isShowLizi ? 1.0f : 0.1f;
}

void ZaPi_Home::TaskTipSatue() {
    showBadge(task_tip.get(), ZaPi_TaskManager::GetInstance().JudgeAwardCanGet(0));
}

void ZaPi_Home::CheckTipStatue() {
    showBadge(check_tip.get(), !VoskarSDK_CheckData::isCheckToday);
}

void ZaPi_Home::SetLvInfo() {
    const auto next = ZaPi_LevelData::getNestLevelAndMap();
    ZaPi_GlobeVal::ZaPi_level = next.level;
    ZaPi_GlobeVal::ZaPi_mapID = next.mapID;
}

void ZaPi_Home::ShowPanel() {
    if (!VoskarSDK_CheckData::isCheckToday) {
        VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_CheckPanel>(ZaPi_GlobePanelVal::checkPanel);
    } else if (ZaPi_TaskManager::GetInstance().JudgeAwardCanGet(0)) {
        VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_TaskPanel>(ZaPi_GlobePanelVal::taskPanel);
    }
}

// Panel buttons wait for the theme side panel: ignored while it moves, after it has hidden when shown.
void ZaPi_Home::openPanel(const char* name) {
    auto open = [name] { VoskarSDK_UIManager::GetInstance().ShowPanel(name); };
    if (ZaPi_ShellHooks::themeCanChange && !ZaPi_ShellHooks::themeCanChange()) return;
    if (ZaPi_ShellHooks::themeShown && ZaPi_ShellHooks::themeShown() && ZaPi_ShellHooks::showTheme) {
        ZaPi_ShellHooks::showTheme(false, open);
        return;
    }
    open();
}

void ZaPi_Home::ButtonClick(const std::string& eventName) {
    if (eventName == "goGame") {
        SetLvInfo();
        zapi_shell::click();
        zapi_shell::playLevel(ZaPi_GlobeVal::ZaPi_mapID, ZaPi_GlobeVal::ZaPi_level);
    } else if (eventName == "goMap") {
        zapi_shell::click();
        zapi_shell::jumpTo(ZaPi_GlobeSceneVal::map);
    } else if (eventName == "skin") {
        zapi_shell::click();
        if (ZaPi_ShellHooks::showTheme &&
            (!ZaPi_ShellHooks::themeCanChange || ZaPi_ShellHooks::themeCanChange()))
            ZaPi_ShellHooks::showTheme(!(ZaPi_ShellHooks::themeShown && ZaPi_ShellHooks::themeShown()), {});
    } else if (eventName == "set") {
        zapi_shell::click();
        openPanel(ZaPi_GlobePanelVal::setPanel);
    } else if (eventName == "signe") {
        zapi_shell::click();
        openPanel(ZaPi_GlobePanelVal::checkPanel);
    } else if (eventName == "task") {
        zapi_shell::click();
        openPanel(ZaPi_GlobePanelVal::taskPanel);
    } else if (eventName == "home") {
        Q5_BLOCK_Global::JumpScene(ZaPi_GlobeSceneVal::hubHome, true);
    } else if (eventName == "closeTheme") {
        if (ZaPi_ShellHooks::themeShown && ZaPi_ShellHooks::themeShown() && ZaPi_ShellHooks::showTheme &&
            (!ZaPi_ShellHooks::themeCanChange || ZaPi_ShellHooks::themeCanChange()))
            ZaPi_ShellHooks::showTheme(false, {});
    }
}
