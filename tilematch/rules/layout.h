#pragma once
// A level's layout: stacked layers of tiles read from "config/CubePathTxt/<dot level>". Positions are board
// units (x right, y up); a tile sits at its layer's origin plus its own offset, pulled toward the board
// origin by the spacing offsets so that rows far from the centre close up.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zapi {

// Shared sizes of a tile and of the pull toward the board origin.
inline constexpr float kCubeWidth = 92;
inline constexpr float kCubeHeight = 105;
inline constexpr int kCubeIntervalCutX = 16;
inline constexpr int kCubeIntervalCutY = 10;

struct ZaPi_CubePathTxtFloor {
    std::array<int, 3> p{};             // layer origin; z = -100 * layer index
    std::vector<std::array<int, 3>> t;  // tile centres relative to the origin
};

struct ZaPi_CubePathTxt {
    std::vector<ZaPi_CubePathTxtFloor> l;  // bottom layer first
};

// Parses a layout text. Anything that is not a layout (bad JSON, wrong types, a tile that is not three
// integers) gives no layout and a reason in `error`; unknown keys are ignored.
std::optional<ZaPi_CubePathTxt> parseCubePathTxt(std::string_view text, std::string* error = nullptr);
std::string writeCubePathTxt(const ZaPi_CubePathTxt& layout);

// Problems that make a layout unplayable: a tile count that is not a multiple of 3, a layer whose z is not
// -100 times its index, no tiles at all. Empty when the layout is sound.
std::string layoutProblem(const ZaPi_CubePathTxt& layout);

// The pull of one coordinate: every full 50 units of distance from the origin moves the tile half a cut
// closer (sign(0) = 0, integer division).
float spacingOffset(int coordinate, int cut);

struct BoardTile {
    int layer = 0;  // index of its layer record (= child index on the board)
    int indexInLayer = 0;
    float x = 0;  // position on the board: layer origin + tile offset + spacing offsets
    float y = 0;
    float localX = 0;  // position inside its layer
    float localY = 0;
};

// Every tile of the layout in creation order (layers bottom first, tiles in file order).
std::vector<BoardTile> boardTiles(const ZaPi_CubePathTxt& layout);

struct Extents {
    float minX = 1000, minY = 1000, maxX = -1000, maxY = -1000;
};
Extents extentsOf(const std::vector<BoardTile>& tiles);

// Scale and position that fit the tiles' extents into the usable area of a canvas of the given size
// (centre of the extents on the centre of the area, never larger than 1.2).
struct BoardFit {
    float scale = 1;
    float x = 0;
    float y = 0;
};
BoardFit fitBoard(const Extents& extents, float canvasWidth, float canvasHeight);

}  // namespace zapi
