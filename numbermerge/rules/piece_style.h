#pragma once
// How values read on screen: the colour ramp of pieces and cards, and the short "K" forms.
#include <array>
#include <cstdint>
#include <string>

namespace merge {

inline constexpr std::array<const char*, 15> kColorArr{"#ff6b6d", "#ffb15d", "#00d1e0", "#f759e1", "#ca59f4",
                                                       "#ff4e48", "#ff7e00", "#25a7f1", "#1bd923", "#f800f6",
                                                       "#ab38d0", "#3a61f3", "#ed00a7", "#f00800", "#00a10f"};
inline constexpr const char* kEmptyColor = "#b4b4b4";

// (log2 v - 1) mod 14: the ramp starts again at 2^15. -1 for a value that is not a power of two above 1.
int colorIndex(std::int64_t value);
// The colour text of a value; grey for empty or unknown values.
std::string colorOf(std::int64_t value);
// The ink of a value's number: white, or the house's dark ink on the tiles where white would not read (less
// than 2:1 contrast).
inline constexpr const char* kLightInk = "#FFFFFF";
inline constexpr const char* kDarkInk = "#1B1F4A";
std::string numberInk(std::int64_t value);
// Board pieces: whole thousands and "K" from 1000 on (1024 -> "1K"), else the number.
std::string pieceLabel(std::int64_t value);
// Launcher cards: the same above 1000.
std::string cardLabel(std::int64_t value);
// Best score: from 1000 on the hundredths of thousands, cut and without trailing zeros (1050 -> "1.05K").
std::string scoreLabel(std::int64_t score);

}  // namespace merge
