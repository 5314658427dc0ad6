/*
 * Turns a level number and an attempt number into a board, and writes the configuration files'
 * texts. generateLevel takes its limits from the colour, row and arrival rules, fills a grid of
 * cell ids, empties the cells that do not hang, makes some of the rest special and joins the rows
 * into the text that boardRows splits again. Its steps draw from one random stream, so adding or
 * moving a draw changes what comes after it for the same seed. Shots and star thresholds are left
 * to the caller, who has the margin, seed and threshold functions for them.
 */
#include "bubble/rules/level_content.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "bubble/rules/grid.h"
#include "engine/core/random.h"

namespace bubble {

namespace {

// levelFault checks the same widths, 11 and 10, as plain numbers, so the two places have to change
// together.
constexpr int kFullRow = 11;

struct Board {
    int rows = 0;
    std::vector<std::vector<std::string>> cells;  // "0" empty, else an id
    int width(int line) const { return line % 2 == 0 ? kFullRow : kFullRow - 1; }
};

// Neighbours of (line, lie) on alternating rows (row 0 full).
std::vector<std::pair<int, int>> neighbours(const Board& b, int line, int lie) {
    // The cells touched in the rows above and below are k and k + 1. Cell 4 of even row 2 touches
    // 3 and 4 there; cell 4 of odd row 1 touches 4 and 5.
    int k = line % 2 == 0 ? lie - 1 : lie;
    std::vector<std::pair<int, int>> out;
    const std::pair<int, int> all[6] = {{line, lie + 1}, {line, lie - 1},   {line + 1, k},
                                        {line - 1, k},   {line + 1, k + 1}, {line - 1, k + 1}};
    // Candidates can lie off the board: cell 0 of an even row gives k = -1, and its cell 10 gives
    // k + 1 = 10 in a row of ten cells.
    for (auto [l, c] : all)
        if (l >= 0 && l < b.rows && c >= 0 && c < b.width(l)) out.emplace_back(l, c);
    return out;
}

// Empties every cell that does not hang from row 0 (the grid's own support search).
void keepSupported(Board& b) {
    Q5_07_MoTaVe_gridManager grid;
    std::vector<BallRef> balls;
    for (int l = 0; l < b.rows; ++l) {
        std::vector<Q5_07_MoTaVe_Stct_GridInfo> row;
        for (int c = 0; c < b.width(l); ++c) row.emplace_back("0", l % 2 == 0, 0, 0.0f, 0.0f, l, c);
        grid.addLine(std::move(row));
        for (int c = 0; c < b.width(l); ++c) {
            const auto& id = b.cells[static_cast<size_t>(l)][static_cast<size_t>(c)];
            if (id == "0") continue;
            auto ball = makeBall(id, 0, 0);
            // The position is set on the ball itself because the last loop reads it back to find
            // the cell to empty.
            ball->gridInfo.line = l;
            ball->gridInfo.lie = c;
            grid.putBallInGrid(l, c, ball);
            balls.push_back(ball);
        }
    }
    for (const auto& ball : grid.findUnsupported(balls))
        b.cells[static_cast<size_t>(ball->gridInfo.line)][static_cast<size_t>(ball->gridInfo.lie)] = "0";
}

std::string colourText(int colour) {
    return std::to_string(colour);
}

// The id a special element puts on a colour cell (or in its place).
std::string elementId(const std::string& element, const std::string& colour, int colours,
                      eng::Random& random) {
    if (element == "mix") {
        // The draw covers 1 to colours. If it hits the cell's own colour the next one is taken,
        // wrapping at the end: with four colours 2 becomes 3, and 4 becomes 4 % 4 + 1 = 1. Two
        // different colours need colours to be at least 2, which generateLevel keeps.
        int other = random.range(1, colours + 1);
        if (colourText(other) == colour) other = other % colours + 1;
        return colour + "&" + colourText(other);
    }
    // Ids without "&" replace the cell's colour, the joined ones keep it as a part. knownCell in
    // level_file.cpp has to accept a new id too, or loadLevel refuses the board.
    if (element == "metal") return "12";
    if (element == "jewel") return "13";
    if (element == "vortex") return "14";
    if (element == "chain") return colour + "&51";
    if (element == "chain2") return colour + "&52";
    if (element == "mucus") return colour + "&53";
    if (element == "glass") return colour + "&54";
    if (element == "ice") return colour + "&55";
    if (element == "snipe") return "15&" + colour;
    if (element == "universal") return "901";
    if (element == "bomb") return "902";
    if (element == "flash") return "904";
    if (element == "fire") return "903";
    return colour;
}

// Elements that must stay few on a board (they swallow or catch shots).
int elementCap(const std::string& element) {
    if (element == "vortex" || element == "snipe") return 2;
    if (element == "ice") return 4;
    if (element == "universal" || element == "bomb" || element == "flash" || element == "fire") return 3;
    return 100;
}

}  // namespace

const std::vector<ElementArrival>& elementArrivals() {
    // Keep the list ascending by first level: generateLevel takes the last entry that has arrived
    // as the newest.
    static const std::vector<ElementArrival> arrivals = {
        {"mix", 21},        {"metal", 41},  {"chain", 61},  {"jewel", 81},  {"chain2", 101},
        {"vortex", 131},    {"mucus", 161}, {"glass", 201}, {"snipe", 241}, {"ice", 281},
        {"universal", 321}, {"bomb", 361},  {"flash", 401}, {"fire", 441},
    };
    return arrivals;
}

int colourCount(int level) {
    if (level <= 3) return 2;
    if (level <= 20) return 3;
    if (level <= 100) return 4;
    if (level <= 400) return 5;
    return 6;
}

// Climbs evenly from 3 rows at level 1 to 12 at level 2160. Level 1081 gives 9 * 1080 / 2159 =
// 4.502, rounded to 5, so 8 rows.
int rowCount(int level) {
    return 3 + static_cast<int>(std::lround(9.0 * (level - 1) / (kLevelCount - 1)));
}

int shotMargin(int level) {
    return static_cast<int>(std::lround(10.0 - 8.0 * (level - 1) / (kLevelCount - 1)));
}

std::vector<std::uint64_t> proofSeeds(int level) {
    auto base = static_cast<std::uint64_t>(level) * 1000;
    return {base + 1, base + 2, base + 3};
}

// Level 7 is proved with 7001 to 7003 and gets 7011 to 7013 here, so the two sets do not meet, nor
// do those of different levels.
std::vector<std::uint64_t> heldOutSeeds(int level) {
    auto base = static_cast<std::uint64_t>(level) * 1000;
    return {base + 11, base + 12, base + 13};
}

// No proofs give three zeros. tens cuts down and does not round: a lowest score of 1230 gives 430,
// 790 (from 799.5) and 1100.
std::vector<int> starThresholds(const std::vector<PlayResult>& proofs) {
    int lowest = proofs.empty() ? 0 : proofs.front().score;
    for (const auto& p : proofs) lowest = std::min(lowest, p.score);
    auto tens = [](double v) { return static_cast<int>(v / 10) * 10; };
    return {tens(lowest * 0.35), tens(lowest * 0.65), tens(lowest * 0.9)};
}

bool isBossLevel(int level) {
    return level % 20 == 0;
}

GeneratedLevel generateLevel(int level, int attempt) {
    eng::Random random(static_cast<std::uint64_t>(level) * 7777 + static_cast<std::uint64_t>(attempt) * 131 +
                       5);
    GeneratedLevel made;
    int colours = colourCount(level);
    int rows = rowCount(level) + random.range(-1, 2);
    // Level 500 starts with six colours: attempt 5 leaves five, attempt 8 and later leave two.
    // Rows shrink by one at attempt 7, two at attempt 8, and stop at 3.
    if (attempt >= 5) colours = std::max(2, colours - (attempt - 4));
    if (attempt >= 7) rows -= attempt - 6;
    rows = std::clamp(rows, 3, 14);

    // Elements: the newest one alone on its first ten levels, then a mix of all that have arrived.
    std::vector<std::string> available;
    std::string newest;
    int newestFirst = 0;
    for (const auto& e : elementArrivals()) {
        if (e.firstLevel > level) continue;
        available.push_back(e.name);
        newest = e.name;
        newestFirst = e.firstLevel;
    }
    bool intro = !newest.empty() && level < newestFirst + 10;
    // intro has to go off together with the newest element, because it picks the last entry of
    // available, which is now an older one.
    if (attempt >= 3 && !newest.empty()) {
        available.erase(std::remove(available.begin(), available.end(), newest), available.end());
        intro = false;
    }
    // Two specials plus one per 80 levels, reaching the cap of 24 at level 1760. An introduction
    // asks for 3 to 6: level 21 comes to 2 and is raised to 3.
    int specials = available.empty() ? 0 : std::min(24, 2 + level / 80);
    if (intro) specials = std::max(3, std::min(6, specials));
    // Attempts 0 to 3 keep 100, 70, 40 and 10 percent, cut to a whole number, so 24 shrinks to 16,
    // 9 and 2.
    specials = static_cast<int>(specials * std::max(0.0, 1.0 - 0.3 * std::min(attempt, 3)));
    if (attempt >= 9) specials = 0;

    Board b;
    b.rows = rows;
    b.cells.resize(static_cast<size_t>(rows));
    for (int l = 0; l < rows; ++l) {
        b.cells[static_cast<size_t>(l)].assign(static_cast<size_t>(b.width(l)), "0");
        // Row 0 gets density 1 since the rest hangs from it. Below, it falls to 0.70 in the last
        // row; with six rows, row 1 has 0.95 - 0.25 / 5 = 0.90.
        double density = l == 0 ? 1.0 : 0.95 - 0.25 * l / std::max(1, rows - 1);
        for (int c = 0; c < b.width(l); ++c) {
            if (!random.chance(static_cast<float>(density))) continue;
            // Clusters: most cells take the colour of a filled neighbour above or to the left.
            std::string colour;
            if (random.chance(0.55f)) {
                // A colour held by two of these neighbours is listed twice, which doubles its
                // chance of being copied.
                std::vector<std::string> near;
                for (auto [nl, nc] : neighbours(b, l, c)) {
                    const auto& t = b.cells[static_cast<size_t>(nl)][static_cast<size_t>(nc)];
                    if ((nl < l || (nl == l && nc < c)) && t != "0") near.push_back(t);
                }
                if (!near.empty())
                    colour = near[static_cast<size_t>(random.range(0, static_cast<int>(near.size())))];
            }
            if (colour.empty()) colour = colourText(random.range(1, colours + 1));
            b.cells[static_cast<size_t>(l)][static_cast<size_t>(c)] = colour;
        }
    }
    // Done before the specials are placed, so none is spent on a ball that is about to go. Placing
    // them changes ids but empties no cell, so the board still hangs afterwards.
    keepSupported(b);

    // Specials on random colour cells; row 0 keeps plain colours so the board always hangs.
    std::vector<std::pair<int, int>> spots;
    for (int l = 1; l < rows; ++l)
        for (int c = 0; c < b.width(l); ++c)
            if (b.cells[static_cast<size_t>(l)][static_cast<size_t>(c)] != "0") spots.emplace_back(l, c);
    random.shuffle(spots);
    std::vector<int> used(available.size(), 0);
    for (const auto& [l, c] : spots) {
        if (made.specialCells >= specials || available.empty()) break;
        size_t pick = intro ? available.size() - 1
                            : static_cast<size_t>(random.range(0, static_cast<int>(available.size())));
        const std::string& element = available[pick];
        // A capped element uses up the spot without a second pick, so a board can end below its
        // number: level 131 introduces the vortex and asks for three specials, but the cap stops
        // it at two.
        if (used[pick] >= elementCap(element)) continue;
        auto& cell = b.cells[static_cast<size_t>(l)][static_cast<size_t>(c)];
        cell = elementId(element, cell, colours, random);
        ++used[pick];
        ++made.specialCells;
        if (std::find(made.elements.begin(), made.elements.end(), element) == made.elements.end())
            made.elements.push_back(element);
    }

    std::string data;
    for (int l = 0; l < rows; ++l) {
        if (l) data += "|";
        for (int c = 0; c < b.width(l); ++c)
            data += (c ? "," : "") + b.cells[static_cast<size_t>(l)][static_cast<size_t>(c)];
    }
    made.data.data = data;
    made.data.isBoss = isBossLevel(level);
    // Read from the left; repeated colours are kept, and a thin row may yield fewer than three.
    // The first element arrives at level 21, so no special cells turn up here.
    if (level <= 10) {
        // The first levels hand the player their first colours from the board's bottom row.
        for (int c = 0; c < b.width(rows - 1) && made.data.array.size() < 3; ++c) {
            const auto& t = b.cells[static_cast<size_t>(rows - 1)][static_cast<size_t>(c)];
            if (Q5_07_MoTaVe_newElementData::isNormalColourId(t)) made.data.array.push_back(std::stoi(t));
        }
    }
    made.colours = colours;
    made.rows = rows;
    return made;
}

std::vector<std::pair<std::string, std::string>> configurationFiles() {
    using nlohmann::ordered_json;
    std::vector<std::pair<std::string, std::string>> files;
    // Stored as text, "20" to "2160", the form JudgeIsBossLv compares with.
    ordered_json boss = ordered_json::array();
    for (int level = 1; level <= kLevelCount; ++level)
        if (isBossLevel(level)) boss.push_back(std::to_string(level));
    files.emplace_back("bossLv", boss.dump() + "\n");
    files.emplace_back(
        "gameSystemConfig",
        ordered_json{{"initGold", 200}, {"resurgenceGold", 100}, {"giveBallNum", 5}, {"openPropBoxGold", 50}}
                .dump(2) +
            "\n");
    files.emplace_back("successBoxConfig",
                       ordered_json{{"starTarget", 20}, {"awardGold", 100}}.dump(2) + "\n");
    ordered_json shop = ordered_json::array();
    const int golds[] = {2, 5, 10};
    for (int i = 0; i < 3; ++i)
        shop.push_back({{"spendType", "video"},
                        {"getAward", {{"gold", golds[i]}}},
                        {"getAwardIcon", {{"gold", "shop_gold" + std::to_string(i + 1)}}},
                        {"action_id", i + 1},
                        {"des", "shop_des" + std::to_string(i + 1)},
                        {"isHot", i == 2},
                        {"price", 0}});
    files.emplace_back("shopConfig", shop.dump(2) + "\n");
    files.emplace_back(
        "comboAward",
        ordered_json{{"initHit", 3}, {"endHit", 8}, {"universalProb", 0.1}, {"bombProb", 0.1}}.dump(2) +
            "\n");
    ordered_json addUp = ordered_json::array();
    const int awards[][2] = {{1, 901}, {3, 902}, {7, 903}};
    // array() makes awardInfo a list holding one object; parseAddUpTreasureBoxConfig takes awards
    // from a list and passes over other shapes.
    for (const auto& a : awards)
        addUp.push_back(
            {{"addUpDay", a[0]}, {"awardInfo", ordered_json::array({{{"ID", a[1]}, {"num", 1}}})}});
    files.emplace_back("addUpTreasureBoxConfig", addUp.dump(2) + "\n");
    return files;
}

}  // namespace bubble
