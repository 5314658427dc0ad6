/*
 * Turns level text into checked wood records and back, and finds the file and entry that hold a
 * level. parseLevelFile extracts the board texts without checking their contents; parseLevel then
 * splits one text into records and reads each through splitToInt. It checks records one by one
 * first, then the board as a whole, because the overlap test relies on cells already known to be
 * in range. Refusals come back as an error text with an empty list, so callers should test for the
 * error before using the result.
 */
#include "blockmodes/savewood/rules/wood_level.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"

namespace savewood {

namespace {

bool blank(std::string_view part) {
    return part.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The part must hold something other than white space: for a blank one, first is npos and substr
// throws. splitToInt calls blank beforehand for this reason.
std::string_view trim(std::string_view part) {
    const auto first = part.find_first_not_of(" \t\r\n");
    const auto last = part.find_last_not_of(" \t\r\n");
    return part.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::vector<int>> splitToInt(std::string_view text, char separator) {
    std::vector<int> values;
    size_t begin = 0;
    // The equality lets the empty part after a final separator be visited; begin then passes the
    // size and ends the loop. Empty text yields an empty list, not a refusal.
    while (begin <= text.size()) {
        size_t end = text.find(separator, begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view part = text.substr(begin, end - begin);
        if (!blank(part)) {
            const std::string_view digits = trim(part);
            int value = 0;
            const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
            // from_chars stops at the first character it cannot use, so the pointer test is what
            // refuses "12x". A number too large for int is caught by ec.
            if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
            values.push_back(value);
        }
        begin = end + 1;
    }
    return values;
}

LevelParse parseLevel(std::string_view text) {
    LevelParse result;
    auto fail = [&result](std::string why) {
        // Woods read before the failure are dropped, so a refused level never carries half a
        // board.
        result.woods.clear();
        result.error = std::move(why);
        return result;
    };
    size_t begin = 0;
    while (begin <= text.size()) {
        size_t end = text.find(' ', begin);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view record = text.substr(begin, end - begin);
        begin = end + 1;
        const auto values = splitToInt(record, ',');
        if (!values) return fail(eng::cat("record \"", record, "\" is not a list of integers"));
        // This also passes over the empty record left by a trailing space, which levelText writes.
        // The integer check comes earlier, so "1,2" is skipped while "1,x" refuses the level.
        if (values->size() != 5) continue;
        const std::vector<int>& v = *values;
        if (v[2] != 0 && v[2] != 1) return fail(eng::cat("record \"", record, "\" has axis ", v[2]));
        if (v[4] != 2 && v[4] != 3) return fail(eng::cat("record \"", record, "\" has length ", v[4]));
        // "0,2,1,1,2" is a horizontal hero of length 2 at column 0, row 2. A hero field other than
        // 1 means an ordinary wood.
        WoodRecord wood{v[0], v[1], v[2] == 1 ? Axis::Heng : Axis::Su, v[3] == 1, v[4]};
        // On the board before its far end is computed: a start near the integer's end would overflow.
        if (wood.col < 0 || wood.row < 0 || wood.col >= kBoardCells || wood.row >= kBoardCells)
            return fail(eng::cat("record \"", record, "\" lies off the board"));
        // A horizontal wood of length 3 at column 4 would end at column 6 and is refused; with
        // length 2 it ends at 5 and fits.
        const int lastCol = wood.col + (wood.axis == Axis::Heng ? wood.length - 1 : 0);
        const int lastRow = wood.row + (wood.axis == Axis::Su ? wood.length - 1 : 0);
        if (wood.col < 0 || wood.row < 0 || lastCol >= kBoardCells || lastRow >= kBoardCells)
            return fail(eng::cat("record \"", record, "\" lies off the board"));
        result.woods.push_back(wood);
    }
    // One bit per cell: the 36 cells fit in 64 bits, and column 1, row 2 is bit 13. A larger board
    // needs a wider mask once it has more than 64 cells.
    unsigned long long taken = 0;
    int heroes = 0;
    for (const WoodRecord& wood : result.woods) {
        for (int k = 0; k < wood.length; ++k) {
            const int col = wood.col + (wood.axis == Axis::Heng ? k : 0);
            const int row = wood.row + (wood.axis == Axis::Su ? k : 0);
            const unsigned long long bit = 1ull << (row * kBoardCells + col);
            if (taken & bit) return fail(eng::cat("woods overlap on column ", col, ", row ", row));
            taken |= bit;
        }
        if (wood.hero) {
            ++heroes;
            if (wood.axis != Axis::Heng || wood.row != kExitRow)
                return fail("the hero wood is not horizontal on the exit row");
        }
    }
    // Empty text ends up here with no hero, so an accepted level has at least one wood.
    if (heroes != 1) return fail(eng::cat("the board has ", heroes, " hero woods"));
    return result;
}

std::string levelText(const std::vector<WoodRecord>& woods) {
    std::string text;
    for (const WoodRecord& wood : woods)
        text += eng::cat(wood.col, ",", wood.row, ",", static_cast<int>(wood.axis), ",", wood.hero ? 1 : 0,
                         ",", wood.length, " ");
    return text;
}

const kit::LevelCatalogue& levelCatalogue() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const kit::LevelCatalogue catalogue{.game = "save-the-wood",
                                               .count = kLevelCount,
                                               .perFile = kLevelsPerFile,
                                               .filePattern = "{first}_{last}",
                                               .past = kit::PastTheEnd::Refuse};
    return catalogue;
}

// Use the name together with levelIndex for the same level, since both come from one place in the
// catalogue. Neither tests the range here; levelInRange answers that.
std::string levelFileName(int level) {
    return levelCatalogue().placeOf(level).file;
}

int levelIndex(int level) {
    return levelCatalogue().placeOf(level).entry;
}

bool levelInRange(int level) {
    return static_cast<bool>(levelCatalogue().locate(level));
}

LevelFile parseLevelFile(std::string_view json, std::string_view source) {
    LevelFile file;
    const auto parsed = eng::parseJson(json, source);
    // The order matters: each test makes the next one valid, and "data" is looked up only once it
    // is known to exist.
    if (!parsed || !parsed->is_object() || !parsed->contains("data") || !(*parsed)["data"].is_array()) {
        file.error = eng::cat(source, " is not an object with a \"data\" list");
        return file;
    }
    for (const auto& entry : (*parsed)["data"]) {
        if (!entry.is_object() || !entry.contains("board") || !entry["board"].is_string()) {
            // One bad entry refuses the whole file. Boards are found by position, so leaving an
            // entry out would move later levels onto the wrong boards.
            file.boards.clear();
            file.error = eng::cat(source, " has an entry without a \"board\" text");
            return file;
        }
        file.boards.push_back(entry["board"].get<std::string>());
    }
    // An empty "data" list is accepted with no error, so an index still has to be checked against
    // the number of boards.
    return file;
}

}  // namespace savewood
