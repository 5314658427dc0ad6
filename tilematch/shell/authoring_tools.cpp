/*
 * Runs the authors' tools as components of a live scene: a guarded text writer, the map editor's
 * commands and a jump to a typed level. The map editor works on its own object's children, where
 * child order stands for map order, so reordering them changes which picture and which row of the
 * positions file each one gets. Laying and printing meet through the names "mapStarInfoObj" and
 * "flagObj". The level jump has two steps: each edit stores a parsed result, and the button acts
 * on the last one stored.
 */
#include "tilematch/shell/authoring_tools.h"

#include <algorithm>
#include <vector>

#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sys/data_folder.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/res_mgr.h"
#include "tilematch/rules/data_path.h"
#include "tilematch/rules/map_view.h"
#include "tilematch/screens/map_manager.h"
#include "tilematch/shell/level_data.h"
#include "tilematch/shell/shell_links.h"

bool ZaPi_ShowInEditor::Save(std::string_view sb, std::string_view path) {
    // The target is the path that insideDataFolder returns, and both later steps use it rather
    // than the raw argument.
    const auto target = zapi::insideDataFolder(eng::dataFolder(), path);
    if (!target) {
        eng::logWarn("tile match tools: \"", path,
                     "\" is not a file inside the data folder; nothing written");
        return false;
    }
    // The error of this call is not looked at: if the folder could not be made, the write below
    // fails and logs the reason.
    std::error_code error;
    std::filesystem::create_directories(target->parent_path(), error);
    const auto written = eng::writeFileAtomic(*target, sb);
    if (!written.ok()) {
        eng::logWarn("tile match tools: ", written.error);
        return false;
    }
    eng::logInfo("写入完成");
    return true;
}

bool ZaPi_MapEditorTest::setProperty(const std::string& name, bool value) {
    // The pointer names the field to set and, further down, picks the command to run, so a new
    // command needs an entry in both chains; without one in the second, the last else would print
    // the positions for it.
    bool* property = name == "setMapSpr"         ? &setMapSpr
                     : name == "cancleMapSpr"    ? &cancleMapSpr
                     : name == "readStarAndFlag" ? &readStarAndFlag
                     : name == "setStarAndFlag"  ? &setStarAndFlag
                                                 : nullptr;
    if (!property) {
        eng::logWarn("tile match map editor: no command named \"", name, "\"");
        return false;
    }
    *property = value;
    // The command runs whatever the value is, so setting false runs it as well, and its own result
    // is not passed on.
    if (property == &setMapSpr)
        showMapPictures();
    else if (property == &cancleMapSpr)
        clearMapPictures();
    else if (property == &readStarAndFlag)
        layStarsAndFlags();
    else
        printStarAndFlag();
    return true;
}

// Child i shows the open picture of map i + 1, straight from the game's sheet, fully opaque.
void ZaPi_MapEditorTest::showMapPictures() {
    eng::logInfo(" 奇怪啊 ");
    int mapID = 0;
    for (const auto& child : gameObject().children()) {
        // Counted before the image test, so a child without an image still uses up its number:
        // with none on child 2, child 3 still shows map 3.
        ++mapID;
        auto* image = child->getComponent<eng::UiImage>();
        if (!image) continue;
        image->setSprite(gameName + "/" + zapi::mapPictureName(mapID, true));
        image->color.a = 1;
    }
}

// The pictures taken off; each child is left all but transparent (alpha 1 of 255).
void ZaPi_MapEditorTest::clearMapPictures() {
    for (const auto& child : gameObject().children())
        if (auto* image = child->getComponent<eng::UiImage>()) {
            image->setSprite("");
            image->color.a = 1.0f / 255;
        }
}

// Row i of the positions file puts a counter and a flag under picture i, as the map scene places them.
// The file is the one play reads, so what the authors print and copy back is what they see here.
bool ZaPi_MapEditorTest::layStarsAndFlags() {
    std::vector<eng::GameObject*> pictures;
    for (const auto& child : gameObject().children()) pictures.push_back(child.get());
    for (eng::GameObject* picture : pictures) {
        // Pointers are copied out first, because destroying an object while walking its parent's
        // child list would change that list under the loop.
        std::vector<eng::GameObject*> under;
        for (const auto& object : picture->children()) under.push_back(object.get());
        // Every child of the picture goes, whatever its name, and this happens before the checks
        // below, so a false return leaves the pictures bare.
        for (eng::GameObject* object : under) world().destroyImmediate(object);
    }
    const ZaPi_MapManager* map = mapIns.get();
    eng::GameObject* pattern = map ? map->mapItemPre.get() : nullptr;
    eng::GameObject* counter = pattern ? pattern->find("mapStarInfoObj") : nullptr;
    eng::GameObject* flag = pattern ? pattern->find("flagObj") : nullptr;
    if (!counter || !flag) {
        eng::logWarn(
            "tile match map editor: mapIns lends no \"mapStarInfoObj\" and \"flagObj\"; nothing laid");
        return false;
    }
    const std::string file = "config/mapThingPos";
    auto text = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_TextAsset>(file, false);
    auto rows = text ? zapi::parseMapThingPos(text->text, file) : std::nullopt;
    if (!rows) {
        eng::logWarn("tile match map editor: ", file, " is missing or damaged; nothing laid");
        return false;
    }
    // Extra rows or pictures are ignored: 12 rows and 10 pictures lay 10 pairs.
    const size_t count = std::min(rows->size(), pictures.size());
    for (size_t i = 0; i < count; ++i) {
        const zapi::ZaPi_MapInfoPos& row = (*rows)[i];
        auto lay = [this, picture = pictures[i]](eng::GameObject* original, const char* name,
                                                 const zapi::ZaPi_pos& pos, float scale) {
            eng::GameObject* copy = world().clone(original, picture);
            if (!copy) return;
            // printStarAndFlag finds the copies by this name, so both places must use the same
            // text.
            copy->setName(name);
            copy->setActive(true);
            copy->transform().setLocalScale({scale, scale, 1});
            copy->transform().setLocalPosition({pos.x, pos.y, 0});
        };
        lay(counter, "mapStarInfoObj", row.starInfoPos, 1);
        lay(flag, "flagObj", row.flagPos, 0.8f);
    }
    return true;
}

std::string ZaPi_MapEditorTest::printStarAndFlag() {
    std::vector<zapi::ZaPi_MapInfoPos> rows;
    auto posOf = [](const eng::GameObject* object) {
        // A picture without a counter or flag still gets its row, with a zero position for the
        // missing one, so later rows keep their index.
        if (!object) return zapi::ZaPi_pos{};
        const auto p = object->transform().localPosition();
        return zapi::ZaPi_pos{p.x, p.y, 0};
    };
    for (const auto& child : gameObject().children()) {
        zapi::ZaPi_MapInfoPos row;
        row.mapPos = posOf(child.get());
        row.starInfoPos = posOf(child->find("mapStarInfoObj"));
        row.flagPos = posOf(child->find("flagObj"));
        rows.push_back(row);
    }
    std::string text = zapi::printMapThingPos(rows);
    eng::logInfo(text);
    return text;
}

void ZaPi_LVEditorTest::start() {
    auto self = handleAs<ZaPi_LVEditorTest>();
    // The listener holds a handle instead of this and tests it on each call, so an edit arriving
    // after the tool is gone does nothing.
    if (auto* field = edi.get())
        field->addValueChangedListener([self](const std::string& text) {
            if (auto* tool = self.get()) tool->onEdit(text);
        });
}

void ZaPi_LVEditorTest::onEdit(const std::string& text) {
    const auto jump = zapi::parseLevelJump(text, &ZaPi_LevelData::readLevelAndMapByDoLevel);
    canJump = jump.canJump;
    jumpLv = jump.target.level;
    jumpMapID = jump.target.mapID;
    if (auto* label = lab_info.get()) label->setText(jump.info);
}

void ZaPi_LVEditorTest::buttonCallback(const std::string& id) {
    if (id != "goLv" || !canJump) return;
    // A dot level past the last map names no level: there is nothing to start.
    if (jumpMapID <= 0 || jumpLv <= 0) {
        eng::logWarn("tile match tools: the dot level lies past the last map; no jump");
        return;
    }
    zapi_shell::playLevel(jumpMapID, jumpLv);
}
