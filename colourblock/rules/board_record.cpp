/*
 * Turns a board into a list of cell and bar records and builds a board back from such a list.
 * Writing sorts the board's objects by their order numbers, and reading adds them in list order,
 * so the making order survives a round trip. Reading puts each record on a fresh board at once,
 * while a shared reader counts the claims on every slot and keeps the first fault. The board is
 * handed out only if no record failed and each slot was claimed exactly once; otherwise the
 * restore path draws new start rows.
 */
#include "colourblock/rules/board_record.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace colourblock {
namespace {

using Json = nlohmann::ordered_json;

// The last flag says whether this cell is the one registered in its slot. A bar's hole written
// with 0 claims nothing, so another record must account for that slot.
Q5_H_BlockColor_ColorItem cellRecord(int x, int y, int spriteIndex, ColorItemType type, ItemColor color,
                                     bool registered) {
    Q5_H_BlockColor_ColorItem r;
    r.mX = x;
    r.mY = y;
    r.mSpriteIndex = spriteIndex;
    r.mType = type;
    r.mColor = color;
    r.inColorItems = registered ? 1 : 0;
    return r;
}

// Gives nothing for a missing key and also for text, null or a fraction; even 1.0 is refused,
// because JSON stores it as a float.
std::optional<int> intField(const Json& r, const char* key) {
    auto it = r.find(key);
    if (it == r.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

// Claims are counted rather than flagged, so that the final check can tell a gap (0) from a slot
// taken twice (2 or more).
struct Reader {
    std::string fault;
    std::array<std::array<int, yRow>, xColumn> registrations{};

    // Keeps only the first reason, and returns false so that a caller can record the fault and
    // leave in one statement.
    bool fail(std::string why) {
        if (fault.empty()) fault = std::move(why);
        return false;
    }
    bool registerAt(int x, int y) {
        if (!onBoard(x, y)) return fail("cell off the board");
        ++registrations[static_cast<size_t>(x)][static_cast<size_t>(y)];
        return true;
    }
};

bool validColour(int c) {
    return c >= 0 && c < kPlayColours;
}

bool readSingle(const Json& r, Reader& reader, Board& board) {
    auto x = intField(r, "MX"), y = intField(r, "MY"), type = intField(r, "MType"),
         color = intField(r, "MColor"), in = intField(r, "InColorItems");
    if (!x || !y || !type || !color || !in) return reader.fail("cell record without its numbers");
    if (!onBoard(*x, *y)) return reader.fail("cell off the board");
    // Nothing is counted here, so the slot still needs a claim from another record or the whole
    // board is refused in the end.
    if (*in != 1) return true;  // an unregistered cell takes no slot
    if (*type == static_cast<int>(ColorItemType::Normal)) {
        if (!validColour(*color)) return reader.fail("cell of an unknown colour");
        // A missing joint index counts as 0, but one that is present must lie in 0..15.
        const int index = intField(r, "MSpriteIndex").value_or(0);
        if (index < 0 || index > 15) return reader.fail("cell with a wrong joint index");
        board.setSingle(*x, *y, static_cast<ItemColor>(*color), index);
    } else if (*type == static_cast<int>(ColorItemType::Empty)) {
        // The slot of the fresh board is empty already; the call matters because it gives the cell
        // its next place in the making order.
        board.setEmpty(*x, *y);
    } else {
        return reader.fail("cell of an unknown type");
    }
    return reader.registerAt(*x, *y);
}

bool readBar(const Json& r, Reader& reader, Board& board) {
    // The key must exist, as the lookup on a const object does not add it; the caller has already
    // found an array there.
    const Json& cells = r["ColorItemArray"];
    // The width and height limits are tested before their product, so the multiplication works on
    // small numbers only.
    auto w = intField(r, "ColorItemArrayX"), h = intField(r, "ColorItemArrayY");
    if (!w || !h || *w < 1 || *h < 1 || *w > xColumn || *h > yRow ||
        cells.size() != static_cast<size_t>(*w * *h))
        return reader.fail("bar record with a wrong box");
    std::vector<int> joints;
    std::vector<ItemColor> colors;
    // Held back until the bar has been added, since registering a hole needs the bar's id.
    std::vector<std::pair<int, int>> registeredHoles;
    int x0 = 0, y0 = 0;
    bool anyShape = false;
    for (int i = 0; i < *w; ++i)
        for (int j = 0; j < *h; ++j) {
            const Json& c = cells[static_cast<size_t>(i * *h + j)];
            if (!c.is_object()) return reader.fail("bar cell is not a record");
            auto x = intField(c, "MX"), y = intField(c, "MY"), index = intField(c, "MSpriteIndex"),
                 type = intField(c, "MType"), color = intField(c, "MColor"), in = intField(c, "InColorItems");
            if (!x || !y || !index || !type || !color || !in)
                return reader.fail("bar cell without its numbers");
            // The first cell fixes the box corner and every other must agree with it: with the
            // corner at (2, 3), cell [1, 0] has to record (3, 3).
            if (i == 0 && j == 0) x0 = *x, y0 = *y;
            if (*x != x0 + i || *y != y0 + j || !onBoard(*x, *y))
                return reader.fail("bar cells out of place");
            // Index 0 marks a hole, whose type and colour are not checked. It still gets an entry
            // in both lists, which run parallel to the box cells.
            if (*index == 0) {
                if (*in == 1) {
                    if (!reader.registerAt(*x, *y)) return false;
                    registeredHoles.emplace_back(i, j);
                }
                joints.push_back(0);
                colors.push_back(ItemColor::Empty);
                continue;
            }
            if (*index < 1 || *index > 15 || *type != static_cast<int>(ColorItemType::BorderNormal) ||
                !validColour(*color) || *in != 1)
                return reader.fail("bar cell with wrong values");
            if (!reader.registerAt(*x, *y)) return false;
            anyShape = true;
            joints.push_back(*index);
            colors.push_back(static_cast<ItemColor>(*color));
        }
    if (!anyShape) return reader.fail("bar without cells");
    // The last argument keeps the board from registering holes by itself; the records decide which
    // holes own their slots.
    const int id = board.addBar(x0, y0, *w, *h, joints, colors, BorderDirection::Empty, false);
    if (id < 0) return reader.fail("bar over another cell");
    // The id is used at once, because adding a later bar may renumber the earlier ones.
    board.setCellsByColumn(id, true);  // a restored bar lists its cells column by column
    for (const auto& [i, j] : registeredHoles) board.registerHole(id, i, j);
    return true;
}

// The outer record carries -1 for position and joint, as the place is read back from the box
// cells. Colours come from the board, since a bar stores only its joints.
Q5_H_BlockColor_ColorItem barRecord(const Board& board, const Bar& bar) {
    Q5_H_BlockColor_ColorItem r =
        cellRecord(-1, -1, -1, ColorItemType::BorderNormal, ItemColor::Empty, false);
    std::vector<Q5_H_BlockColor_ColorItem> cells;
    cells.reserve(static_cast<size_t>(bar.w * bar.h));
    // Always column by column, whatever order the bar itself walks in, because reading expects
    // entry i * h + j: in a box 3 high, cell [1, 2] is entry 5.
    for (int i = 0; i < bar.w; ++i)
        for (int j = 0; j < bar.h; ++j) {
            int x = bar.x + i, y = bar.y + j;
            if (bar.joint(i, j) == 0)
                cells.push_back(cellRecord(x, y, 0, ColorItemType::Empty, ItemColor::Empty,
                                           board.holeRegistered(bar, i, j)));
            else
                cells.push_back(cellRecord(x, y, bar.joint(i, j), ColorItemType::BorderNormal,
                                           board.at(x, y).color, true));
        }
    r.colorItemArray = std::move(cells);
    r.colorItemArrayX = bar.w;
    r.colorItemArrayY = bar.h;
    return r;
}

}  // namespace

std::vector<Q5_H_BlockColor_ColorItem> boardRecords(const Board& board) {
    // The board's objects in the order they were made: its single and free empty cells, and its bars with
    // their cells (a hole registered in its slot stands for that slot's empty cell).
    struct Entry {
        std::uint32_t order;
        int x, y;        // a cell's slot
        const Bar* bar;  // or a bar
    };
    // Slots that belong to a bar are skipped while gathering, as the bar's own record covers them;
    // listing them here too would claim them twice.
    std::vector<Entry> entries;
    entries.reserve(kBoardCells + board.bars().size());
    for (int y = 0; y < yRow; ++y)
        for (int x = 0; x < xColumn; ++x)
            if (board.at(x, y).bar < 0) entries.push_back({board.at(x, y).order, x, y, nullptr});
    for (const Bar& bar : board.bars())
        if (bar.alive) entries.push_back({bar.order, -1, -1, &bar});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<Q5_H_BlockColor_ColorItem> colorItemList;
    colorItemList.reserve(entries.size());
    for (const Entry& e : entries) {
        if (e.bar) {
            colorItemList.push_back(barRecord(board, *e.bar));
            continue;
        }
        const Cell& c = board.at(e.x, e.y);
        // An empty cell is written with joint 0, whatever index it still holds.
        colorItemList.push_back(cellRecord(e.x, e.y, c.empty() ? 0 : c.spriteIndex, c.type, c.color, true));
    }
    return colorItemList;
}

std::string boardToJson(const Board& board) {
    return recordsToJson(boardRecords(board));
}

std::optional<Board> boardFromJson(std::string_view text, Tuning tuning) {
    // With exceptions turned off, damaged text yields a discarded value, which is tested below.
    Json parsed = Json::parse(text, nullptr, false);
    Reader reader;
    Board board(tuning);
    if (parsed.is_discarded() || !parsed.is_array()) {
        reader.fail("not a JSON list");
    } else {
        for (const Json& r : parsed) {
            if (!r.is_object()) {
                reader.fail("entry is not a record");
                break;
            }
            auto bar = r.find("ColorItemArray");
            bool ok = (bar != r.end() && bar->is_array()) ? readBar(r, reader, board)
                                                          : readSingle(r, reader, board);
            if (!ok) break;
        }
        // Only a list read to its end is checked for gaps, as one cut short by a fault would leave
        // slots unclaimed anyway.
        if (reader.fault.empty())
            for (const auto& column : reader.registrations)
                for (int n : column)
                    if (n != 1) reader.fail(n == 0 ? "board slot missing" : "board slot taken twice");
    }
    if (!reader.fault.empty()) {
        eng::logWarn("colour-block saved board dropped (", reader.fault, "); a new game starts");
        return std::nullopt;
    }
    return board;
}

Board restoreBoard(std::string_view text, eng::Random& random, Tuning tuning) {
    // Both texts skip the reader, so a first start logs no warning. The random source is drawn
    // from only when new rows are made.
    if (!text.empty() && text != "[]")
        if (auto board = boardFromJson(text, tuning)) return std::move(*board);
    Board fresh(tuning);
    fresh.CreateInit(random);
    return fresh;
}

}  // namespace colourblock
