/*
 * Sets values shared by the board and its menu, and tints widgets. init marks the board as running
 * inside the menu, and initName maps the current game name to its mode name.
 */
#include "numbermerge/merge_config.h"

#include <array>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/global_value.h"
#include "numbermerge/merge_board_config.h"

void Q5_3_2048_Config::init() {
    Q5_3_2048_3_Config::isToghterGame = true;
    bannerHeight = 110;  // the desktop program is no web player
}

void Q5_3_2048_Config::initName() {
    static constexpr std::array<std::pair<const char*, const char*>, 4> kModes{{
        {"Q5_3_2048_1", "zhangaifangkuai"},
        {"Q5_3_2048_2", "fangkuaixialuo"},
        {"Q5_3_2048_3", "fangkuaisheji"},
        {"Q5_3_2048_4", "shuzikapai"},
    }};
    for (const auto& [game, mode] : kModes)
        if (VoskarSDK_GlobalValue::GameName == game) gameName = mode;
}

// A missing object is ignored silently, while an unreadable colour is logged and changes nothing.
// The image is tried first, so an object with both an image and a text has only its image tinted.
void Q5_3_2048_Config::changeColor(const std::string& colorStr, eng::GameObject* picNode) {
    if (!picNode) return;
    const auto color = eng::Color::fromHex(colorStr);
    if (!color) {
        eng::logWarn("number merge: \"", colorStr, "\" is no colour");
        return;
    }
    if (auto* image = picNode->getComponent<eng::UiImage>()) {
        image->color = *color;
    } else if (auto* text = picNode->getComponent<eng::Text>()) {
        text->color = *color;
    }
}
