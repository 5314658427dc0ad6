#include "tilematch/shell/authoring_tools.h"

#include <vector>

#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/sys/data_folder.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tilematch/rules/data_path.h"
#include "tilematch/rules/map_view.h"
#include "tilematch/shell/level_data.h"
#include "tilematch/shell/shell_links.h"

bool ZaPi_ShowInEditor::Save(std::string_view sb, std::string_view path) {
    const auto target = zapi::insideDataFolder(eng::dataFolder(), path);
    if (!target) {
        eng::logWarn("tile match tools: \"", path,
                     "\" is not a file inside the data folder; nothing written");
        return false;
    }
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

std::string ZaPi_MapEditorTest::setStarAndFlag() {
    std::vector<zapi::ZaPi_MapInfoPos> rows;
    auto posOf = [](const eng::GameObject* object) {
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
