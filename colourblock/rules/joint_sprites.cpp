/*
 * Sorts joint sprite names into one list and looks them up by colour and joint index. Each colour
 * owns a run of the list starting at its base, and joint indices count from 1. Filling and lookup
 * must use the same bases, or a cell would get another colour's sprite.
 */
#include "colourblock/rules/joint_sprites.h"

#include <array>
#include <charconv>

namespace colourblock {
namespace {

int baseOf(std::string_view word) {
    if (word == "green") return 15;
    if (word == "red") return 30;
    if (word == "yellow") return 45;
    return 0;  // "blue" and any other word
}

int colourBase(ItemColor color) {
    switch (color) {
        case ItemColor::Blue:
            return 0;
        case ItemColor::Green:
            return 15;
        case ItemColor::Red:
            return 30;
        case ItemColor::Yellow:
            return 45;
        default:
            return -1;
    }
}

}  // namespace

std::vector<std::string> InitorderItemSpriteList(const std::vector<std::string>& loaded) {
    // Starting from a copy means that a slot no name claims keeps its loaded entry.
    std::vector<std::string> ordered = loaded;
    for (const std::string& name : loaded) {
        const size_t cut = name.rfind('_');
        if (cut == std::string::npos) continue;
        int number = 0;
        const char* first = name.data() + cut + 1;
        const char* last = name.data() + name.size();
        // The number must reach the end of the name: "red_3" goes to slot 30 + 3 - 1 = 32, while
        // "red_3a" is skipped.
        if (std::from_chars(first, last, number).ptr != last || number < 1 || number > kJointSprites)
            continue;
        const size_t slot = static_cast<size_t>(baseOf(std::string_view(name).substr(0, cut)) + number - 1);
        if (slot < ordered.size()) ordered[slot] = name;
    }
    return ordered;
}

std::string GetSpriteByColorAndIndex(const std::vector<std::string>& ordered, ItemColor color, int index) {
    const int base = colourBase(color);
    // Holes (index 0) and colours without a base get an empty name.
    if (base < 0 || index < 1 || index > kJointSprites) return {};
    const size_t slot = static_cast<size_t>(base + index - 1);
    return slot < ordered.size() ? ordered[slot] : std::string();
}

// Returns a bit set of the sides a joint connects to: index 7 gives up and right, 4 + 2 = 6. An
// index outside the table gives 0, like a hole.
int jointNeighbours(int index) {
    constexpr int L = 1, R = 2, U = 4, D = 8;
    // 1-7, 9, 13 and 15 are the shapes' joints; the others complete the set (T pieces and a cross).
    static constexpr std::array<int, 16> kTable{0,         R,     L | R,         L,     U,         U | D,
                                                D,         U | R, L | R | U,     L | U, U | R | D, L | R | D,
                                                L | U | D, D | R, L | R | U | D, L | D};
    return index >= 0 && index < 16 ? kTable[static_cast<size_t>(index)] : 0;
}

}  // namespace colourblock
