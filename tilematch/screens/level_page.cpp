#include "tilematch/screens/level_page.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/ui_manager.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/rules/map_view.h"
#include "tilematch/shell/level_data.h"
#include "tilematch/shell/shell_links.h"

namespace {

constexpr float kColumnPitch = 180;
constexpr float kRowPitch = 180;

}  // namespace

void ZaPi_selectLevelPanel::InitInfo(int starNum, int currentMapTotleNum, int mapID) {
    instance = this;
    if (auto* label = lab_starInfo.get())
        label->setText(std::to_string(starNum) + "/" + std::to_string(currentMapTotleNum));
    if (auto* title = lab_title.get()) title->init("mapx", {std::to_string(mapID), std::nullopt});
    eng::GameObject* pattern = levelItemPre.get();
    eng::GameObject* grid = levelItemPa.get();
    if (!pattern || !grid) return;
    const int levels = ZaPi_LevelData::readMapInfo(mapID).MaxStar / 3;
    const int newst = ZaPi_LevelData::GetHaveNoPlayLevel();
    const auto due = ZaPi_LevelData::GetUnlockNewLevelInfo();
    pattern->setActive(false);
    for (int level = 1; level <= levels; ++level) {
        eng::GameObject* button = world().clone(pattern, grid);
        if (!button) break;
        button->setName("level" + std::to_string(level));
        const int row = (level - 1) / zapi::kLevelsPerRow;
        const int column = (level - 1) % zapi::kLevelsPerRow;
        button->transform().setLocalPosition({(static_cast<float>(column) - 1) * kColumnPitch,
                                              -kRowPitch / 2 - static_cast<float>(row) * kRowPitch, 0});
        button->transform().setLocalScale({1, 1, 1});
        button->setActive(true);
        if (auto* item = button->getComponent<ZaPi_levelItem>())
            item->InitInfo(mapID, level, newst, !due.isShow, due.isShow ? 0 : due.dotLevel);
    }
    // The grid is as tall as its rows, so the page's scroll view reaches the last one.
    const eng::GameObject* view = grid->parent();
    const float viewHeight = view ? view->transform().size().y : 0;
    const eng::Vec2 size = grid->transform().sizeDelta();
    grid->transform().setSizeDelta(
        {size.x, std::max(viewHeight, static_cast<float>((levels + 2) / 3) * kRowPitch)});
}

void ZaPi_selectLevelPanel::buttonCallback(const std::string& customData) {
    if (customData != "close") return;
    zapi_shell::click();
    VoskarSDK_UIManager::GetInstance().HidePanel(panelKey);
}

void ZaPi_selectLevelPanel::onDestroyed() {
    if (instance == this) instance = nullptr;
    ZaPi_DropPanel::onDestroyed();
}

void ZaPi_levelItem::InitInfo(int mapID, int level, int newst, bool isDoAni, int unlockLevel) {
    mapID_ = mapID;
    level_ = level;
    zapi::LevelButtonInput input;
    input.open = open_ = ZaPi_LevelData::judgeLevelIsOpen(level, mapID);
    input.dotLevel = ZaPi_LevelData::readDotLevel(mapID, level);
    input.stars = ZaPi_LevelData::readLevelStar(level, mapID);
    input.highestPlayedDot = newst;
    input.levelInMap = level;
    input.animationDue = isDoAni;
    input.animationDot = unlockLevel;
    const auto look = zapi::levelButton(input);
    if (auto* lock = lockObj.get()) lock->setActive(!look.open);
    if (auto* number = lab_lv.get()) {
        number->gameObject().setActive(look.showNumber);
        number->setText(std::to_string(level));
    }
    const auto next = ZaPi_LevelData::getNestLevelAndMap();
    if (auto* mark = nextMark.get()) mark->setActive(look.open && next.mapID == mapID && next.level == level);
    eng::GameObject* row = starInfo.get();
    if (!row) return;
    row->setActive(look.showStars);
    for (const auto& star : row->children())
        if (!star->children().empty()) star->children()[0]->setActive(false);
    if (!look.showStars) return;
    if (look.animateStars) {
        startRoutine(lightOneByOne(look.litStars, input.dotLevel));
        return;
    }
    for (int i = 0; i < look.litStars; ++i) lightStar(i, false);
}

void ZaPi_levelItem::lightStar(int index, bool burst) {
    eng::GameObject* row = starInfo.get();
    if (!row || index < 0 || index >= static_cast<int>(row->children().size())) return;
    const auto& star = row->children()[static_cast<std::size_t>(index)];
    if (star->children().empty()) return;
    eng::GameObject* lit = star->children()[0].get();
    lit->setActive(true);
    if (!burst) return;
    lit->transform().setLocalScale({1.6f, 1.6f, 1});
    eng::tweenScale(lit->handle(), 1.0f, 0.25f).setEase(eng::Ease::OutBack);
    if (star->children().size() > 1) star->children()[1]->setActive(true);
}

void ZaPi_levelItem::doAniStar(int num) {
    if (num > 0) startRoutine(lightOneByOne(num, 0));
}

eng::Routine ZaPi_levelItem::lightOneByOne(int stars, int dotLevel) {
    co_await eng::waitSeconds(kFirstStarDelay);
    for (int i = 0; i < stars; ++i) {
        if (i > 0) co_await eng::waitSeconds(kStarStep);
        lightStar(i, true);
    }
    if (dotLevel > 0) ZaPi_LevelData::SetUnlockNewLevelInfo({dotLevel, true});
}

void ZaPi_levelItem::onPress() {
    zapi_shell::click();
    if (!open_) return;
    zapi_shell::playLevel(mapID_, level_);
}
