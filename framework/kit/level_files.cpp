/*
 * Fetches the level as a text asset; one with empty text still yields a string, not nullopt.
 */
#include "framework/kit/level_files.h"

#include "framework/res_mgr.h"

namespace kit {

std::optional<std::string> readLevelFile(const std::string& path) {
    auto text = VoskarSDK_ResMgr::GetInstance().LoadByPath<VoskarSDK_TextAsset>(path);
    if (!text) return std::nullopt;
    return text->text;
}

}  // namespace kit
