// Writes the tile-match level tables and layouts under resources/ZaPi/config/: "map/Map", "map/Level",
// "mapThingPos" and one "CubePathTxt/<dot level>" per level, plus the proofs beside this file and the
// report in docs/tilematch-levels.md.
//
// A layout is a recognisable outline stacked in layers (each upper layer sits on the corners where tiles
// below meet, or straight on top). The game deals its faces at random, so a layout is kept only when a
// player who sees every face wins at least 90 % of many seeded deals (every deal on the first map); some of
// the won deals are stored with their tap order as the proof that the level test replays. Tiles, layers
// and kinds rise within each map and from map to map. Run from the repository root:
//   build/test/tilematch/tilematch_layouts            (deterministic; output is committed)
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tilematch/rules/cover.h"
#include "tilematch/rules/deal.h"
#include "tilematch/rules/layout.h"
#include "tilematch/rules/level_tables.h"
#include "tilematch/rules/solver.h"
#include "tools/tilematch_layouts/shapes.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaps = 24;
constexpr int kMaxKinds = 14;
constexpr int kDeals = 48;
constexpr int kProofDeals = 6;
constexpr int kNodeLimit = 30000;
constexpr int kHalfPitchX = 42;  // drawn distance of a half step: tiles of one layer stand 84 apart
constexpr int kHalfPitchY = 48;

int levelsInMap(int map) {
    return map <= 4 ? 10 : map <= 12 ? 12 : 15;
}

using Cell = std::pair<int, int>;  // half-step grid (i right, j up)
using Layer = std::set<Cell>;

enum class Stack { Corner4, Corner3, Corner2, Same };

Layer baseOf(const std::vector<std::string>& rows) {
    Layer cells;
    const int h = static_cast<int>(rows.size());
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
            if (rows[r][c] == '#') cells.insert({2 * c, 2 * (h - 1 - r)});
    return cells;
}

// Rectangles and stepped pyramids for the first, small levels.
std::vector<std::string> smallShape(int variant, int width, int height) {
    std::vector<std::string> rows;
    for (int r = 0; r < height; ++r) {
        std::string row(width, '#');
        if (variant == 1) {  // stepped: narrower toward the top
            const int cut = (height - 1 - r) / 2;
            for (int c = 0; c < cut && c < width; ++c) row[c] = row[width - 1 - c] = ' ';
        } else if (variant == 2 && height > 2 && (r == 0 || r == height - 1)) {  // rounded corners
            row.front() = row.back() = ' ';
        }
        rows.push_back(row);
    }
    return rows;
}

Layer stackOn(const Layer& below, Stack how) {
    if (how == Stack::Same) return below;
    const int need = how == Stack::Corner4 ? 4 : how == Stack::Corner3 ? 3 : 2;
    Layer up;
    std::set<Cell> corners;
    for (auto [i, j] : below)
        for (int di : {-2, 0})
            for (int dj : {-2, 0}) corners.insert({i + di, j + dj});
    for (auto [i, j] : corners) {
        int present = 0;
        for (int di : {0, 2})
            for (int dj : {0, 2}) present += below.count({i + di, j + dj}) ? 1 : 0;
        if (present >= need) up.insert({i + 1, j + 1});
    }
    return up;
}

// The file coordinate that the spacing offsets pull onto drawn position `drawn`.
int fileCoordinate(int drawn, int cut) {
    const int sign = drawn < 0 ? -1 : 1;
    for (int x = std::abs(drawn);; ++x)
        if (x - (x / 50) * cut / 2 == std::abs(drawn)) return sign * x;
}

zapi::ZaPi_CubePathTxt toLayout(std::vector<Layer> layers) {
    int minI = 1 << 20, maxI = -(1 << 20), minJ = 1 << 20, maxJ = -(1 << 20);
    for (const auto& layer : layers)
        for (auto [i, j] : layer) {
            minI = std::min(minI, i), maxI = std::max(maxI, i);
            minJ = std::min(minJ, j), maxJ = std::max(maxJ, j);
        }
    // Centred on whole half steps, so the pull toward the origin is the same on both sides.
    const int ci = (minI + maxI) / 2, cj = (minJ + maxJ) / 2;
    zapi::ZaPi_CubePathTxt layout;
    for (size_t k = 0; k < layers.size(); ++k) {
        zapi::ZaPi_CubePathTxtFloor floor;
        floor.p = {0, 0, -100 * static_cast<int>(k)};
        // Tiles in rows from the top, left to right: the order a player reads the layer in.
        std::vector<Cell> ordered(layers[k].begin(), layers[k].end());
        std::sort(ordered.begin(), ordered.end(), [](Cell a, Cell b) {
            return a.second != b.second ? a.second > b.second : a.first < b.first;
        });
        for (auto [i, j] : ordered)
            floor.t.push_back({fileCoordinate((i - ci) * kHalfPitchX, zapi::kCubeIntervalCutX),
                               fileCoordinate((j - cj) * kHalfPitchY, zapi::kCubeIntervalCutY), 0});
        layout.l.push_back(std::move(floor));
    }
    return layout;
}

int countTiles(const std::vector<Layer>& layers) {
    int n = 0;
    for (const auto& l : layers) n += static_cast<int>(l.size());
    return n;
}

// Trims the top layer, farthest tiles first, to a multiple of three tiles.
void trimToTriples(std::vector<Layer>& layers) {
    while (!layers.empty() && countTiles(layers) % 3 != 0) {
        auto& top = layers.back();
        if (top.empty()) {
            layers.pop_back();
            continue;
        }
        auto far = std::max_element(top.begin(), top.end(), [](Cell a, Cell b) {
            return std::abs(a.first) + std::abs(a.second) < std::abs(b.first) + std::abs(b.second);
        });
        top.erase(far);
        if (top.empty()) layers.pop_back();
    }
}

struct Candidate {
    std::string shape;
    std::vector<Layer> layers;
};

std::vector<Layer> buildStack(const Layer& base, const std::vector<Stack>& plan) {
    std::vector<Layer> layers{base};
    for (Stack how : plan) {
        Layer next = stackOn(layers.back(), how);
        if (next.empty()) break;
        layers.push_back(std::move(next));
    }
    trimToTriples(layers);
    return layers;
}

// Every layout this level could take, nearest to its targets first.
std::vector<Candidate> candidatesFor(int dot, int targetTiles, int targetLayers) {
    std::vector<Candidate> all;
    const std::vector<std::vector<Stack>> plans = {
        {Stack::Corner4, Stack::Corner4, Stack::Corner4, Stack::Corner4, Stack::Corner4},
        {Stack::Corner3, Stack::Corner3, Stack::Corner4, Stack::Corner3, Stack::Corner4},
        {Stack::Corner2, Stack::Corner3, Stack::Corner2, Stack::Corner3, Stack::Corner2},
        {Stack::Corner2, Stack::Same, Stack::Corner3, Stack::Same, Stack::Corner4},
        {Stack::Same, Stack::Corner2, Stack::Same, Stack::Corner2, Stack::Same},
    };
    auto consider = [&](const std::string& name, const Layer& base) {
        for (const auto& plan : plans)
            for (int layers = 2; layers <= 6; ++layers) {
                std::vector<Stack> cut(plan.begin(), plan.begin() + (layers - 1));
                auto stack = buildStack(base, cut);
                if (stack.size() < 2 || countTiles(stack) < 12) continue;
                all.push_back({name, std::move(stack)});
            }
    };
    if (targetTiles <= 40) {
        for (int w = 3; w <= 6; ++w)
            for (int h = 2; h <= 5; ++h)
                for (int variant = 0; variant < 3; ++variant) {
                    static const char* names[] = {"block", "steps", "pillow"};
                    consider(names[variant], baseOf(smallShape(variant, w, h)));
                }
    }
    const auto& figures = tilegen::shapes();
    for (const auto& figure : figures) consider(figure.name, baseOf(figure.rows));
    // Nearest in tiles and layers first; among equals, the figure whose turn it is, so outlines rotate.
    const int turn = dot % static_cast<int>(figures.size());
    auto cost = [&](const Candidate& c) {
        const int tiles = countTiles(c.layers);
        const int layerGap = std::abs(static_cast<int>(c.layers.size()) - targetLayers);
        int figureGap = 0;
        for (size_t f = 0; f < figures.size(); ++f)
            if (c.shape == figures[f].name)
                figureGap = (static_cast<int>(f) - turn + static_cast<int>(figures.size())) %
                            static_cast<int>(figures.size());
        return std::abs(tiles - targetTiles) * 10 + layerGap * 25 + figureGap * 3;
    };
    std::stable_sort(all.begin(), all.end(),
                     [&](const Candidate& a, const Candidate& b) { return cost(a) < cost(b); });
    return all;
}

struct Proof {
    uint64_t seed = 0;
    std::vector<int> moves;
};

struct LevelOutcome {
    int map = 0, level = 0, dot = 0;
    zapi::ZaPi_CubePathTxt layout;
    std::string shape;
    int kinds = 0;
    int won = 0;
    int pressure = 0;  // least bar pressure over the first proofs
    std::vector<Proof> proofs;
};

uint64_t dealSeed(int dot, int attempt, int deal) {
    return 0x71e5ull * 1000003ull + static_cast<uint64_t>(dot) * 7919ull +
           static_cast<uint64_t>(attempt) * 104729ull + static_cast<uint64_t>(deal);
}

LevelOutcome makeLevel(int map, int level, int dot, int totalLevels) {
    const double p = static_cast<double>(dot - 1) / (totalLevels - 1);
    const double q = static_cast<double>(level - 1) / (levelsInMap(map) - 1);
    const double progress = std::min(1.0, 0.8 * p + 0.2 * q);
    const int targetTiles = 18 + static_cast<int>(std::lround(progress * 132));
    const int targetLayers = 2 + static_cast<int>(std::lround(progress * 4));
    int kinds = std::min(kMaxKinds, 3 + static_cast<int>(std::lround(progress * (kMaxKinds - 3))));
    const int needed = map == 1 ? kDeals : (kDeals * 9 + 9) / 10;
    auto candidates = candidatesFor(dot, targetTiles, targetLayers);
    if (dot == 1) {
        // The first level teaches the first taps: its second layer holds 15 tiles, so whatever the deal, a
        // kind with three tiles there is left for each of the guide's three passes.
        candidates = {{"pillow", buildStack(baseOf(smallShape(0, 4, 3)), {Stack::Corner2})}};
    }
    LevelOutcome out;
    out.map = map, out.level = level, out.dot = dot;
    for (int attempt = 0; attempt < static_cast<int>(candidates.size()); ++attempt) {
        if (attempt > 0 && attempt % 10 == 0 && kinds > 3) --kinds;  // a layout this hard needs fewer kinds
        const auto layout = toLayout(candidates[attempt].layers);
        const auto tiles = zapi::boardTiles(layout);
        const zapi::CoverGraph graph(tiles);
        const int n = static_cast<int>(tiles.size());
        const int k = std::min(kinds, n / 3);
        std::vector<Proof> proofs;
        int won = 0;
        for (int d = 0; d < kDeals; ++d) {
            const uint64_t seed = dealSeed(dot, attempt, d);
            const auto faces = zapi::dealFaces(n, k, k, seed);
            const auto result = zapi::solveDeal(graph, faces, {6, kNodeLimit});
            if (result.won) {
                ++won;
                if (static_cast<int>(proofs.size()) < kProofDeals) proofs.push_back({seed, result.moves});
            }
            if (d + 1 - won > kDeals - needed) break;  // the share can no longer be reached
        }
        if (won < needed) continue;
        out.layout = layout;
        out.shape = candidates[attempt].shape;
        out.kinds = k;
        out.won = won;
        out.proofs = std::move(proofs);
        int pressure = 0;
        for (int d = 0; d < 3 && d < static_cast<int>(out.proofs.size()); ++d)
            pressure = std::max(
                pressure,
                zapi::leastBarPressure(graph, zapi::dealFaces(n, k, k, out.proofs[d].seed), kNodeLimit));
        out.pressure = pressure;
        return out;
    }
    std::fprintf(stderr, "no layout for dot level %d\n", dot);
    std::exit(1);
}

std::string encodeMoves(const std::vector<int>& moves) {
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string text;
    for (int m : moves) {
        text += digits[m / 36];
        text += digits[m % 36];
    }
    return text;
}

void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path root = argc > 1 ? fs::path(argv[1]) : fs::path(".");
    const fs::path config = root / "resources/ZaPi/config";
    std::vector<std::pair<int, int>> order;  // (map, level)
    for (int m = 1; m <= kMaps; ++m)
        for (int l = 1; l <= levelsInMap(m); ++l) order.push_back({m, l});
    const int total = static_cast<int>(order.size());
    std::vector<LevelOutcome> outcomes(total);
    std::atomic<int> next{0};
    std::vector<std::thread> workers;
    const int threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            for (int i; (i = next++) < total;)
                outcomes[i] = makeLevel(order[i].first, order[i].second, i + 1, total);
        });
    for (auto& w : workers) w.join();

    fs::remove_all(config / "CubePathTxt");
    nlohmann::ordered_json maps = nlohmann::ordered_json::array(), levels = nlohmann::ordered_json::array(),
                           positions = nlohmann::ordered_json::array();
    nlohmann::ordered_json proofs = nlohmann::ordered_json::object();
    int endLevel = 0;
    for (int m = 1; m <= kMaps; ++m) {
        endLevel += levelsInMap(m);
        maps.push_back({{"ID", m}, {"MapID", m}, {"MaxStar", 3 * levelsInMap(m)}, {"EndLevel", endLevel}});
        // Star counter and flag placed along a winding road over the map picture.
        const float sway = (m % 2 == 0 ? -1.f : 1.f) * 150.f;
        positions.push_back({{"mapPos", {{"x", 0}, {"y", 1280 * (m - 1)}, {"z", 0}}},
                             {"starInfoPos", {{"x", -sway}, {"y", 420}, {"z", 0}}},
                             {"flagPos", {{"x", sway}, {"y", -80}, {"z", 0}}}});
    }
    for (const auto& o : outcomes) {
        writeFile(config / "CubePathTxt" / (std::to_string(o.dot) + ".json"),
                  zapi::writeCubePathTxt(o.layout) + "\n");
        const int gold = 20 + 2 * (o.map - 1);
        levels.push_back({{"MapID", o.map},
                          {"LevelID", o.level},
                          {"Difficulty", o.kinds},
                          {"BaseGold", gold},
                          {"StarGold", {5, 10, 15}}});
        nlohmann::ordered_json deals = nlohmann::ordered_json::array();
        for (const auto& proof : o.proofs)
            deals.push_back({{"seed", proof.seed}, {"moves", encodeMoves(proof.moves)}});
        proofs[std::to_string(o.dot)] = {
            {"shape", o.shape}, {"deals", kDeals}, {"won", o.won}, {"proofs", deals}};
    }
    writeFile(config / "map/Map.json", maps.dump(1) + "\n");
    writeFile(config / "map/Level.json", levels.dump(1) + "\n");
    writeFile(config / "mapThingPos.json", positions.dump(1) + "\n");
    writeFile(root / "tools/tilematch_layouts/level_proofs.json", proofs.dump(0) + "\n");

    std::string report =
        "# Tile-match levels\n\nWritten by `tools/tilematch_layouts` (do not edit by hand). Each layout is "
        "kept only when a "
        "player who sees every face wins at least 90 % of " +
        std::to_string(kDeals) +
        " seeded random deals (all of them on map 1). *Pressure* is the fewest bar slots that player needed "
        "on the "
        "hardest of three won deals (6 is the whole bar before the seventh tile loses).\n\n"
        "| map | levels | dot levels | tiles | layers | kinds | deals won | pressure | outlines |\n"
        "|---|---|---|---|---|---|---|---|---|\n";
    for (int m = 1; m <= kMaps; ++m) {
        int lo = 1 << 20, hi = 0, lLo = 99, lHi = 0, kLo = 99, kHi = 0, won = 0, deals = 0, first = 0,
            last = 0;
        double pressure = 0;
        int count = 0;
        std::set<std::string> outlines;
        for (const auto& o : outcomes) {
            if (o.map != m) continue;
            int n = 0;
            for (const auto& f : o.layout.l) n += static_cast<int>(f.t.size());
            lo = std::min(lo, n), hi = std::max(hi, n);
            const int layers = static_cast<int>(o.layout.l.size());
            lLo = std::min(lLo, layers), lHi = std::max(lHi, layers);
            kLo = std::min(kLo, o.kinds), kHi = std::max(kHi, o.kinds);
            won += o.won, deals += kDeals, pressure += o.pressure, ++count;
            if (!first) first = o.dot;
            last = o.dot;
            outlines.insert(o.shape);
        }
        std::string names;
        for (const auto& s : outlines) names += (names.empty() ? "" : ", ") + s;
        char row[512];
        std::snprintf(row, sizeof row, "| %d | %d | %d–%d | %d–%d | %d–%d | %d–%d | %.0f %% | %.1f | %s |\n",
                      m, count, first, last, lo, hi, lLo, lHi, kLo, kHi, 100.0 * won / deals,
                      pressure / count, names.c_str());
        report += row;
    }
    writeFile(root / "docs/tilematch-levels.md", report);
    std::printf("%d levels on %d maps written\n", total, kMaps);
    return 0;
}
