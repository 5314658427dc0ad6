#pragma once
// The home page's endless level map as numbers: pages of a fixed handful of level nodes, the page a level
// sits on, the window of pages kept around it, and how one node looks (its number, stars, lock, the
// newest-level mark, the boss logo). Pure, so the map's numbering is tested without a scene.
#include <functional>
#include <optional>
#include <string_view>

#include "bubble/rules/stored_records.h"

namespace bubble {

struct MapLayout {
    int perPage = 6;   // level nodes on a page
    int pages = 2000;  // pages the map reaches: the map goes on well past the authored levels
    int window = 4;    // pages that exist at a time
};

// The 0-based page of a level (levels below 1 are on page 0).
int mapPageOf(int level, const MapLayout& layout);
// The level shown on node `slot` of page `page`.
int mapLevelAt(int page, int slot, const MapLayout& layout);
// The first page of a window that holds `page` with one page below it where there is one, kept inside the
// map.
int mapWindowStart(int page, const MapLayout& layout);

enum class NodeState { Locked, Open, Newest };

struct NodeLook {
    int level = 1;
    NodeState state = NodeState::Locked;
    int stars = 0;      // 0..3, shown on open nodes
    bool boss = false;  // the authored level behind the number is a boss level
    bool tappable() const { return state != NodeState::Locked; }
    bool operator==(const NodeLook&) const = default;
};

// How the node of `level` looks given the stored progress, the newest level and the boss test (asked with
// the authored level behind the shown number).
NodeLook mapNodeLook(int level, const UnlockLVInfo& progress, int newestLevel,
                     const std::function<bool(int dataLevel)>& isBoss);
// The outline colour of a node's number.
const char* mapNodeOutline(NodeState state);

// The stored "newestLV": decimal text of at least 1; anything else reads 1 with a log line.
int parseNewestLV(std::string_view text);
// A level number typed into the developer overlay: decimal text (spaces around it allowed) of at least 1;
// anything else is none, so the overlay's action is skipped.
std::optional<int> parseTypedLevel(std::string_view text);

}  // namespace bubble
