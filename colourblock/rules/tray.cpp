/*
 * Keeps the three select slots and the hold slot in step with SelectColorNum, the count that
 * decides when new pieces are made. Taking or holding a select piece empties its slot and then
 * goes through used, which lowers the count and refills at zero if allowed.
 */
#include "colourblock/rules/tray.h"

namespace colourblock {

void Tray::CreateSelectBorder(int currentScore, eng::Random& random) {
    for (int k = 0; k < kSelectSlots; ++k) {
        int mode = chooseMode(currentScore, random);
        select[static_cast<size_t>(k)] = CreateSelectItem(mode, currentScore, random);
        // The count is raised rather than set, so it must be 0 on entry to end at 3.
        ++SelectColorNum;
    }
}

const Piece* Tray::piece(int source) const {
    if (source == kHoldSlot) return hold ? &*hold : nullptr;
    if (source < 0 || source >= kSelectSlots) return nullptr;
    const auto& slot = select[static_cast<size_t>(source)];
    return slot ? &*slot : nullptr;
}

bool Tray::canHold(int source) const {
    return !hold && source >= 0 && source < kSelectSlots && piece(source);
}

void Tray::used(int currentScore, eng::Random& random) {
    --SelectColorNum;
    if (SelectColorNum <= 0 && isCreateSelect) CreateSelectBorder(currentScore, random);
}

bool Tray::moveToHold(int source, int currentScore, eng::Random& random) {
    if (!canHold(source)) return false;
    hold = std::move(select[static_cast<size_t>(source)]);
    // A moved-from optional still holds a value, so the slot is reset explicitly. This comes
    // before used, whose refill may write a new piece into this very slot.
    select[static_cast<size_t>(source)].reset();
    used(currentScore, random);
    return true;
}

std::optional<Piece> Tray::take(int source, int currentScore, eng::Random& random) {
    if (!piece(source)) return std::nullopt;
    if (source == kHoldSlot) {
        std::optional<Piece> out = std::move(hold);
        hold.reset();
        return out;
    }
    std::optional<Piece> out = std::move(select[static_cast<size_t>(source)]);
    select[static_cast<size_t>(source)].reset();
    used(currentScore, random);
    return out;
}

void Tray::clearForGameOver() {
    for (auto& slot : select) slot.reset();
    hold.reset();
    isCreateSelect = false;
    SelectColorNum = 0;
}

void Tray::restart(int currentScore, eng::Random& random) {
    isCreateSelect = true;
    SelectColorNum = 0;
    for (auto& slot : select) slot.reset();
    CreateSelectBorder(currentScore, random);
}

}  // namespace colourblock
