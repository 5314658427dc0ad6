/*
 * Converts layouts between JSON text and records, and turns records into placed tiles. The path
 * runs from parseCubePathTxt, which checks shape and number range, through boardTiles, which adds
 * origins and spacing, to extentsOf and fitBoard, which scale and centre the result on a canvas.
 * layoutProblem is a separate check: parsing succeeds without it, so a caller that needs a
 * playable board has to call it too.
 */
#include "tilematch/rules/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace zapi {

namespace {

bool readTriple(const nlohmann::json& value, std::array<int, 3>& out) {
    if (!value.is_array() || value.size() != 3) return false;
    for (size_t i = 0; i < 3; ++i) {
        const auto& n = value[i];
        if (n.is_number_integer() || n.is_number_unsigned()) {
            const auto v = n.get<long long>();
            // The limit of 100000 either way keeps the later sum of origin and offset, at most
            // 200000, well inside int.
            if (v < -100000 || v > 100000) return false;
            out[i] = static_cast<int>(v);
        } else if (n.is_number_float()) {
            const double v = n.get<double>();
            // A whole number written as a float, such as 50.0, is accepted and 50.5 is refused.
            // The range is tested before the cast because converting a double that does not fit an
            // int is undefined.
            if (!(std::trunc(v) == v) || std::abs(v) > 100000) return false;
            out[i] = static_cast<int>(v);
        } else {
            return false;
        }
    }
    return true;
}

// Returns nothing, so callers use the comma operator: the reason is stored first, then
// std::nullopt becomes the returned value.
void fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}

}  // namespace

std::optional<ZaPi_CubePathTxt> parseCubePathTxt(std::string_view text, std::string* error) {
    auto doc = eng::parseJson(text, "tile layout");
    if (!doc) return fail(error, "not JSON"), std::nullopt;
    if (!doc->is_object()) return fail(error, "not an object"), std::nullopt;
    auto layers = doc->find("l");
    if (layers == doc->end() || !layers->is_array()) return fail(error, "no layer list \"l\""), std::nullopt;
    ZaPi_CubePathTxt layout;
    for (const auto& layer : *layers) {
        if (!layer.is_object()) return fail(error, "a layer is not an object"), std::nullopt;
        ZaPi_CubePathTxtFloor floor;
        auto p = layer.find("p");
        if (p == layer.end() || !readTriple(*p, floor.p))
            return fail(error, "a layer origin \"p\" is not three integers"), std::nullopt;
        auto t = layer.find("t");
        if (t == layer.end() || !t->is_array())
            return fail(error, "a layer has no tile list \"t\""), std::nullopt;
        for (const auto& tile : *t) {
            // The third number must be present and whole, yet boardTiles places tiles by the first
            // two only.
            std::array<int, 3> at{};
            if (!readTriple(tile, at)) return fail(error, "a tile is not three integers"), std::nullopt;
            floor.t.push_back(at);
        }
        layout.l.push_back(std::move(floor));
    }
    return layout;
}

// Writes just the keys the parser reads, so unknown keys of a parsed text are gone after a round
// trip.
std::string writeCubePathTxt(const ZaPi_CubePathTxt& layout) {
    nlohmann::json layers = nlohmann::json::array();
    for (const auto& floor : layout.l) {
        nlohmann::json tiles = nlohmann::json::array();
        for (const auto& t : floor.t) tiles.push_back({t[0], t[1], t[2]});
        layers.push_back({{"p", {floor.p[0], floor.p[1], floor.p[2]}}, {"t", std::move(tiles)}});
    }
    return nlohmann::json{{"l", std::move(layers)}}.dump();
}

std::string layoutProblem(const ZaPi_CubePathTxt& layout) {
    size_t count = 0;
    for (size_t k = 0; k < layout.l.size(); ++k) {
        // The layer at index 2 must have z -200. The first wrong layer ends the check, so a z
        // problem is reported ahead of a count problem.
        if (layout.l[k].p[2] != -100 * static_cast<int>(k))
            return "layer " + std::to_string(k) + " has z " + std::to_string(layout.l[k].p[2]) + ", not " +
                   std::to_string(-100 * static_cast<int>(k));
        count += layout.l[k].t.size();
    }
    if (count == 0) return "no tiles";
    if (count % 3 != 0) return std::to_string(count) + " tiles is not a multiple of 3";
    return {};
}

float spacingOffset(int coordinate, int cut) {
    const int sign = (coordinate > 0) - (coordinate < 0);
    // The division is done on integers and drops the remainder: coordinate 149 with cut 16 counts
    // 2 steps and gives -16, coordinate -149 gives +16, and 49 gives no pull.
    return -static_cast<float>(sign) * static_cast<float>(std::abs(coordinate) / 50) * 0.5f *
           static_cast<float>(cut);
}

std::vector<BoardTile> boardTiles(const ZaPi_CubePathTxt& layout) {
    std::vector<BoardTile> tiles;
    for (size_t k = 0; k < layout.l.size(); ++k) {
        const auto& floor = layout.l[k];
        for (size_t i = 0; i < floor.t.size(); ++i) {
            const auto& t = floor.t[i];
            const int x = floor.p[0] + t[0];
            const int y = floor.p[1] + t[1];
            // The pull is computed from the board position, not the offset, and added to both
            // coordinate pairs, so localX plus the layer origin equals x. With origin 100 and
            // offset 60, x is 160, the pull is -24, localX is 36 and the final x is 136.
            const float ox = spacingOffset(x, kCubeIntervalCutX);
            const float oy = spacingOffset(y, kCubeIntervalCutY);
            BoardTile tile;
            tile.layer = static_cast<int>(k);
            tile.indexInLayer = static_cast<int>(i);
            tile.localX = static_cast<float>(t[0]) + ox;
            tile.localY = static_cast<float>(t[1]) + oy;
            tile.x = static_cast<float>(x) + ox;
            tile.y = static_cast<float>(y) + oy;
            tiles.push_back(tile);
        }
    }
    return tiles;
}

Extents extentsOf(const std::vector<BoardTile>& tiles) {
    // The starting bounds are crossed over, so the first tile sets both ends as long as its
    // coordinates lie within 1000 of the origin. An empty list returns the crossed bounds
    // unchanged.
    Extents e;
    for (const auto& t : tiles) {
        e.minX = std::min(e.minX, t.x);
        e.maxX = std::max(e.maxX, t.x);
        e.minY = std::min(e.minY, t.y);
        e.maxY = std::max(e.maxY, t.y);
    }
    return e;
}

BoardFit fitBoard(const Extents& e, float canvasWidth, float canvasHeight) {
    constexpr float kTop = 177, kDown = 353.43f, kSide = 40;
    const float canUseWidth = canvasWidth - 2 * kSide;
    const float canUseHeight = canvasHeight - kDown - kTop;
    const float topPos = canvasHeight / 2 - kTop, downPos = kDown - canvasHeight / 2;
    const float rightPos = canvasWidth / 2 - kSide, leftPos = kSide - canvasWidth / 2;
    // The extents span tile centres, so one tile size is added to cover the half tiles at both
    // edges. On a 720 by 1280 canvas with extents of 400 each way, the width allows 640 / 492 =
    // 1.30 and the height 749.57 / 505 = 1.48; the cap then makes it 1.2.
    float s = std::min(canUseWidth / (std::abs(e.minX - e.maxX) + kCubeWidth),
                       canUseHeight / (std::abs(e.minY - e.maxY) + kCubeHeight));
    s = std::min(s, 1.2f);
    // The extents' centre is scaled before it is subtracted, since the position applies to the
    // scaled board. At height 1280 the area runs from -286.57 to 463, so a board centred on the
    // origin gets y 88.2.
    return {s, (rightPos + leftPos) / 2 - (e.minX + e.maxX) / 2 * s,
            (topPos + downPos) / 2 - (e.minY + e.maxY) / 2 * s};
}

}  // namespace zapi
