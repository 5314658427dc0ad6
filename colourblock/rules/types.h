#pragma once
// Values shared by the colour-block rules: enumerations (their numbers are stored in saves), board size and
// the tuning defaults.
#include <array>
#include <cstdint>

namespace colourblock {

enum class Q5_H_BlockColor_ItemColor : std::uint8_t {
    Blue = 0,
    Yellow = 1,
    Green = 2,
    Red = 3,
    Gray = 4,
    Empty = 5
};
enum class Q5_H_BlockColor_ColorItemType : std::uint8_t {
    Normal = 0,
    Select = 1,
    BorderNormal = 2,
    BorderSelect = 3,
    Empty = 4
};
enum class Q5_H_BlockColor_ItemDirection {
    Left = 0,
    Right = 1,
    VCenter = 2,
    HCenter = 3,
    Up = 4,
    Down = 5,
    Empty = 6
};
enum class Q5_H_BlockColor_BorderDirection { Horizontal = 0, Vertical = 1, Empty = 2 };
// The rules' short names for them.
using ItemColor = Q5_H_BlockColor_ItemColor;
using ColorItemType = Q5_H_BlockColor_ColorItemType;
using ItemDirection = Q5_H_BlockColor_ItemDirection;
using BorderDirection = Q5_H_BlockColor_BorderDirection;

inline constexpr int xColumn = 6;
inline constexpr int yRow = 11;
inline constexpr int kPlayColours = 4;  // Blue, Yellow, Green, Red; a random colour is 0..3

struct Tuning {
    int MatchNum = 3;
    int RowWidth = 3;
    int RowNumStart = 2;
    float FillTime = 0.2f;
    float FactorTime1 = 0.1f;  // per row, falls of 5 rows or more
    float FactorTime2 = 0.2f;  // per row, falls of 3 or 4 rows
    float FactorTime3 = 0.3f;  // per row, falls of 1 or 2 rows
};

// Seconds a fall of `rows` rows takes.
inline float fallTime(const Tuning& t, int rows) {
    if (rows <= 0) return 0.0f;
    float factor = rows >= 5 ? t.FactorTime1 : (rows < 3 ? t.FactorTime3 : t.FactorTime2);
    return factor * static_cast<float>(rows);
}

inline bool onBoard(int x, int y) {
    return x >= 0 && y >= 0 && x < xColumn && y < yRow;
}

}  // namespace colourblock
