#include "tilematch/screens/map_manager.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/audio_mgr.h"
#include "framework/res_mgr.h"
#include "framework/ui_manager.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/rules/map_view.h"
#include "tilematch/screens/level_page.h"
#include "tilematch/shell/curtain.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/level_data.h"
#include "tilematch/shell/shell_links.h"
#include "tilematch/shell/zapi_func.h"

namespace {

std::vector<zapi::ZaPi_MapInfoPos> readPositions() {
    auto text = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_TextAsset>("config/mapThingPos", false);
    if (!text) {
        eng::logWarn("tile match map: config/mapThingPos is missing; counters and flags stand at the centre");
        return {};
    }
    auto rows = zapi::parseMapThingPos(text->text, "config/mapThingPos");
    return rows ? std::move(*rows) : std::vector<zapi::ZaPi_MapInfoPos>{};
}

void placeAt(eng::GameObject* object, const zapi::ZaPi_pos& pos) {
    if (!object) return;
    const float z = object->transform().localPosition().z;
    object->transform().setLocalPosition({pos.x, pos.y, z});
}

}  // namespace

void ZaPi_MapStarInfo::setInfo(const std::string& text) {
    if (auto* label = lab_info.get()) label->setText(text);
}

void ZaPi_MapItem::SetInfo(int mapId, const zapi::ZaPi_MapInfoPos* posInfo) {
    mapId_ = mapId;
    const auto info = ZaPi_LevelData::readMapInfo(mapId);
    open_ = ZaPi_LevelData::judgeMapIsOpen(mapId);
    stars_ = ZaPi_LevelData::readMapStar(mapId);
    maxStar_ = info.MaxStar;
    const auto next = ZaPi_LevelData::getNestLevelAndMap();
    const auto picture = zapi::mapPicture(mapId, {open_, stars_, maxStar_}, posInfo, next.mapID);
    if (auto* image = gameObject().getComponent<eng::UiImage>()) {
        image->setSprite(picture.picture);
        image->color = eng::Color{1, 1, 1, 1};
    }
    if (auto* counter = starInfo.get()) {
        counter->setActive(picture.showStars);
        placeAt(counter, picture.starPos);
        if (auto* stars = counter->getComponent<ZaPi_MapStarInfo>()) stars->setInfo(picture.starText);
    }
    if (auto* marker = flag.get()) {
        marker->setActive(picture.showFlag);
        placeAt(marker, picture.flagPos);
    }
    if (auto* name = lab_name.get()) {
        if (auto* label = name->gameObject().getComponent<ZaPi_i18nLabel>())
            label->init("mapx", {std::to_string(mapId), std::nullopt});
        else
            name->setText(std::to_string(mapId));
    }
}

void ZaPi_MapItem::onPress() {
    if (!open_) return;
    zapi_shell::click();
    ZaPi_MapManager::openLevelPage(stars_, maxStar_, mapId_);
}

void ZaPi_MapManager::openLevelPage(int starNum, int maxStar, int mapID) {
    VoskarSDK_UIManager::GetInstance().ShowPanel<ZaPi_selectLevelPanel>(
        ZaPi_GlobePanelVal::levelPage,
        [starNum, maxStar, mapID](ZaPi_selectLevelPanel& page) { page.InitInfo(starNum, maxStar, mapID); });
}

void ZaPi_MapManager::start() {
    instance = this;
    positions_ = readPositions();
    mapCount_ = std::max(1, ZaPi_MapData::mapBiggest());
    newestLevel = ZaPi_LevelData::getNestLevelAndMap();
    starNum = ZaPi_LevelData::readMapStar(newestLevel.mapID);
    currentMapTotleNum = ZaPi_LevelData::readMapInfo(newestLevel.mapID).MaxStar;

    eng::GameObject* parent = content.get();
    eng::GameObject* pattern = mapItemPre.get();
    if (parent && pattern && pattern->getComponent<ZaPi_MapItem>()) {
        const eng::GameObject* viewport = parent->parent();
        const float viewHeight = viewport ? viewport->transform().size().y : 1280;
        const float band = static_cast<float>(kWindow) * kPicturePitch;
        const eng::RecyclingList::Layout layout{.count = mapCount_,
                                                .window = kWindow,
                                                .perLine = 1,
                                                .leading = kPicturePitch / 2,
                                                .pitch = kPicturePitch,
                                                .bandStart = -(band - viewHeight) / 2};
        pattern->setActive(false);
        list_.build(*parent, *pattern, layout, [this](eng::GameObject& picture, int index) {
            const int map = mapOfItem(index);
            const auto* row = map >= 1 && map <= static_cast<int>(positions_.size())
                                  ? &positions_[static_cast<std::size_t>(map - 1)]
                                  : nullptr;
            if (auto* item = picture.getComponent<ZaPi_MapItem>()) item->SetInfo(map, row);
        });
        for (const auto& object : list_.objects())
            if (auto* picture = object.get()) picture->setActive(true);
    } else {
        eng::logWarn("tile match map: no map picture template or content");
    }
    if (auto* scroll = scrollView.get())
        scroll->setVerticalNormalizedPosition(scrollPositionOf(newestLevel.mapID));
    list_.update();

    if (isMapScene) {
        if (auto* label = lab_lvInfo.get())
            label->setText(std::to_string(newestLevel.mapID) + "-" + std::to_string(newestLevel.level));
        if (auto* label = lab_starInfo.get()) label->setText(std::to_string(ZaPi_LevelData::readMapStar(-1)));
        ZaPi_Func::closeCutrain();
        if (auto* curtain = ZaPi_Curtain::instance.get())
            curtain->openFinisedCallBack = [] { VoskarSDK_AudioMgr::GetInstance().ResumeBgTakeTurns(true); };
    }
}

float ZaPi_MapManager::scrollPositionOf(int mapID) const {
    const eng::GameObject* parent = content.get();
    const eng::GameObject* viewport = parent ? parent->parent() : nullptr;
    const float viewHeight = viewport ? viewport->transform().size().y : 1280;
    const float range = list_.contentLength() - viewHeight;
    if (range <= 0) return 1;
    const int index = mapCount_ - std::clamp(mapID, 1, mapCount_);
    const float centre = kPicturePitch / 2 + static_cast<float>(index) * kPicturePitch;
    return std::clamp(1 - (centre - viewHeight / 2) / range, 0.0f, 1.0f);
}

void ZaPi_MapManager::update() {
    list_.update();
}

void ZaPi_MapManager::onDestroy() {
    if (instance == this) instance = nullptr;
}

void ZaPi_MapManager::ButtonClick(const std::string& eventName) {
    if (eventName == "return") {
        zapi_shell::click();
        zapi_shell::jumpTo(ZaPi_GlobeSceneVal::home);
    } else if (eventName == "levelPage") {
        zapi_shell::click();
        openLevelPage(starNum, currentMapTotleNum, newestLevel.mapID);
    }
}
