/*
 * Converts between level numbers and map positions, works out how a map node looks, and reads
 * level numbers from text. Levels count from 1 while pages and slots count from 0, which is where
 * the minus and plus one come from. Nothing here keeps state: progress, the newest level and the
 * boss test are passed in.
 */
#include "bubble/rules/level_map.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "bubble/rules/geometry.h"
#include "bubble/rules/module_values.h"
#include "engine/core/log.h"

namespace bubble {

int mapPageOf(int level, const MapLayout& layout) {
    // With 6 nodes to a page, level 6 gives 5 / 6 = 0 and level 7 gives 6 / 6 = 1. The max keeps a
    // perPage of 0 from dividing by zero.
    return level <= 1 ? 0 : (level - 1) / std::max(1, layout.perPage);
}

int mapLevelAt(int page, int slot, const MapLayout& layout) {
    return page * layout.perPage + slot + 1;
}

int mapWindowStart(int page, const MapLayout& layout) {
    // With 2000 pages and a window of 4, last is 1996, so page 1999 starts the window at 1996 and
    // page 0 starts it at 0.
    int last = std::max(0, layout.pages - layout.window);
    return std::clamp(page - 1, 0, last);
}

NodeLook mapNodeLook(int level, const UnlockLVInfo& progress, int newestLevel,
                     const std::function<bool(int dataLevel)>& isBoss) {
    NodeLook look;
    look.level = level;
    auto it = progress.find(level);
    bool open = it != progress.end() && it->second.isUnlock;
    if (open) look.stars = std::clamp(it->second.starNum, 0, 3);
    look.state = level == newestLevel ? NodeState::Newest : open ? NodeState::Open : NodeState::Locked;
    // The newest level can be played even when a damaged record lost its entry.
    if (look.state == NodeState::Newest && !open) look.stars = 0;
    // Numbers up to 2160 stand for themselves; from 2161 on they are converted before the boss
    // test. An empty isBoss leaves the node without the logo.
    int data =
        level > Q5_07_MoTaVe_GlobalValue::biggestLV ? Q5_07_MoTaVe_Func::calculateActurllyLv(level) : level;
    look.boss = isBoss && isBoss(data);
    return look;
}

const char* mapNodeOutline(NodeState state) {
    switch (state) {
        case NodeState::Newest:
            return "#401382";
        case NodeState::Open:
            return "#123D8C";
        default:
            return "#555556";
    }
}

int parseNewestLV(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not fit, so end has to reach the end of
    // the text: "12a" is refused rather than read as 12. A number too large for int comes back as
    // an error.
    if (error != std::errc() || end != text.data() + text.size() || value < 1) {
        eng::logWarn("bubble: stored newest level '", std::string(text),
                     "' does not read; level 1 is the newest");
        return 1;
    }
    return value;
}

std::optional<int> parseTypedLevel(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 1)
        return std::nullopt;
    return value;
}

}  // namespace bubble
