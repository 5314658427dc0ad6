#pragma once
// The saved select area and hold slot: JSON arrays of piece records (box size, the box cells column by
// column with their joint index, type, colour and world position, then the piece's world position as
// decimal text). A record that does not parse or does not describe one of the nine shapes is refused.
#include <optional>
#include <string>
#include <string_view>

#include "colourblock/rules/records.h"
#include "colourblock/rules/tray.h"

namespace colourblock {

// World place of select slot k (0..2) and of the hold slot.
inline constexpr float kSelectSlotX0 = -1.9f;
inline constexpr float kSelectSlotStep = 1.1f;
inline constexpr float kTrayY = -3.79f;
inline constexpr float kHoldX = 1.9f;
inline constexpr float kPieceCellPitch = 0.35f;  // cells of a resting piece

// A value rounded to three decimals (ties to even) in its shortest form: "0.3", "-2.075", "0".
std::string decimalText(double value);

// The pieces' records: the select area's in slot order, the hold slot's (none or one).
std::vector<Q5_H_BlockColor_BorderParentItem> selectAreaRecords(const Tray& tray);
std::vector<Q5_H_BlockColor_BorderParentItem> holderAreaRecords(const Tray& tray);
std::string selectAreaToJson(const Tray& tray);
std::string holderAreaToJson(const Tray& tray);

// Fills the tray's pieces from the two texts (an empty text or "[]" is an empty area) and the stored
// count; false (with one log line) when either text is damaged, and then the tray is left unchanged.
bool trayFromJson(std::string_view selectText, int selectColorNum, std::string_view holderText, Tray& tray);

}  // namespace colourblock
