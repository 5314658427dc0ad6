/*
 * Turns a running game into JSON text and back. Reading is strict: the text is parsed first, then
 * a Reader checks the members in turn and stops at the first one that breaks a rule, so a caller
 * gets a whole GameArchive or nothing. The Reader carries what those checks depend on: the
 * variant, the shape lookup and the board size.
 */
#include "blockmodes/classic/rules/game_archive.h"

#include <nlohmann/json.hpp>

#include "blockmodes/classic/rules/classic_board.h"
#include "blockmodes/classic/rules/classic_bombs.h"
#include "blockmodes/classic/rules/classic_tray.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

namespace classic {

namespace {

using Json = nlohmann::ordered_json;

// Shape 7 without a star becomes [7]; with a star at row 0, column 2 it becomes [7,0,2]. These are
// the two lengths readEntry accepts.
Json entryJson(const ArchiveEntry& entry) {
    Json out = Json::array({entry.shapeId});
    if (entry.star) {
        out.push_back(entry.star->n);
        out.push_back(entry.star->m);
    }
    return out;
}

// Accepts only integer JSON numbers that fit an int; text, booleans and fractions, even 3.0, give
// nullopt.
std::optional<int> intOf(const Json& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // Read as 64 bits first, so that 2147483648 is seen to be out of range instead of being
    // narrowed to a wrong int.
    const auto wide = value.get<long long>();
    if (wide < INT32_MIN || wide > INT32_MAX) return std::nullopt;
    return static_cast<int>(wide);
}

// Bomb codes count only in the bomb variant: a board holding one is refused when read for another
// variant.
bool codeAllowed(int code, ClassicVariant variant) {
    if (code == BlockCode::Empty || code == BlockCode::Block || code == BlockCode::Star) return true;
    if (variant != ClassicVariant::Bomb) return false;
    return bombStepsOfSavedCode(code).has_value();
}

class Reader {
  public:
    Reader(ClassicVariant variant, const GameArchive::ShapeLookup& shapeById, int rows, int cols)
        : variant_(variant), shapeById_(shapeById), rows_(rows), cols_(cols) {}

    std::optional<GameArchive> read(const Json& root) {
        if (!root.is_object()) return fail("the record is not an object");
        GameArchive archive;
        // A missing stage is passed on as a null value, which readStage refuses because it is not
        // an array.
        if (!readStage(root.contains("stage") ? root["stage"] : Json(), archive.stage)) return std::nullopt;
        const auto score = root.contains("score") ? intOf(root["score"]) : std::nullopt;
        if (!score || *score < 0) return fail("no valid score");
        archive.score = *score;
        if (!root.contains("basket") || !root["basket"].is_array() || root["basket"].size() > kTraySeats)
            return fail("no valid tray");
        for (const Json& item : root["basket"]) {
            auto entry = readEntry(item);
            if (!entry) return std::nullopt;
            archive.basket.push_back(*entry);
        }
        // An absent staging and a null one both mean that nothing is staged, but a malformed one
        // drops the whole record.
        if (root.contains("staging") && !root["staging"].is_null()) {
            archive.staging = readEntry(root["staging"]);
            if (!archive.staging) return std::nullopt;
        }
        // This member and the clock value may be absent and then keep their defaults, false and 0;
        // a present value of the wrong kind still drops the record.
        if (root.contains("bestIsShow")) {
            if (!root["bestIsShow"].is_boolean()) return fail("bestIsShow is not a bool");
            archive.bestIsShow = root["bestIsShow"].get<bool>();
        }
        if (root.contains("timeModeValue")) {
            const auto seconds = intOf(root["timeModeValue"]);
            if (!seconds || *seconds < 0 || *seconds > 60) return fail("the clock value is out of range");
            archive.timeModeValue = *seconds;
        }
        return archive;
    }

  private:
    // Returning nullopt_t lets one call end a function of either optional type; readStage, which
    // returns bool, uses the comma operator to log and then yield false.
    std::nullopt_t fail(std::string_view why) {
        eng::logWarn("classic saved game dropped: ", why, "; a fresh game starts");
        return std::nullopt;
    }

    bool readStage(const Json& rows, BlockStage& stage) {
        if (!rows.is_array() || rows.size() != static_cast<size_t>(rows_))
            return fail(eng::cat("the board is not ", rows_, " rows")), false;
        stage = BlockStage(rows_, cols_);
        for (int n = 0; n < rows_; ++n) {
            const Json& row = rows[static_cast<size_t>(n)];
            if (!row.is_array() || row.size() != static_cast<size_t>(cols_))
                return fail(eng::cat("a board row is not ", cols_, " cells")), false;
            for (int m = 0; m < cols_; ++m) {
                const auto code = intOf(row[static_cast<size_t>(m)]);
                if (!code || !codeAllowed(*code, variant_))
                    return fail("the board holds an unknown code"), false;
                stage.at(n, m) = *code;
            }
        }
        return true;
    }

    std::optional<ArchiveEntry> readEntry(const Json& item) {
        if (!item.is_array() || (item.size() != 1 && item.size() != 3))
            return fail("a tray entry is malformed");
        ArchiveEntry entry;
        const auto id = intOf(item[0]);
        // An id that is not an int, an empty lookup function and an id the lookup answers with
        // null all end in a null shape.
        const BlockItem* shape = id && shapeById_ ? shapeById_(*id) : nullptr;
        if (!shape) return fail("a tray entry names an unknown shape");
        entry.shapeId = *id;
        if (item.size() == 3) {
            const auto n = intOf(item[1]);
            const auto m = intOf(item[2]);
            if (!n || !m || !shapeHasCell(*shape, {*n, *m})) return fail("a star lies off its shape");
            entry.star = BlockCell{*n, *m};
        }
        return entry;
    }

    ClassicVariant variant_;
    // Held by reference, so the Reader must not outlive the lookup; parse uses it as a temporary
    // within one statement.
    const GameArchive::ShapeLookup& shapeById_;
    int rows_;
    int cols_;
};

}  // namespace

// No range is checked here. A negative score or a clock value outside 0 to 60 would be refused by
// parse, so the members must be in range before the call.
std::string GameArchive::toJson() const {
    Json root;
    root["stage"] = stage.toRows();
    root["score"] = score;
    Json tray = Json::array();
    for (const ArchiveEntry& entry : basket) tray.push_back(entryJson(entry));
    root["basket"] = tray;
    root["staging"] = staging ? entryJson(*staging) : Json(nullptr);
    root["bestIsShow"] = bestIsShow;
    root["timeModeValue"] = timeModeValue;
    return eng::dumpJson(root);
}

std::optional<GameArchive> GameArchive::parse(std::string_view text, ClassicVariant variant,
                                              const ShapeLookup& shapeById, int rows, int cols) {
    auto root = eng::parseOrderedJson(text, "classic saved game");
    if (!root) {
        eng::logWarn("classic saved game dropped: the text is not JSON; a fresh game starts");
        return std::nullopt;
    }
    return Reader(variant, shapeById, rows, cols).read(*root);
}

}  // namespace classic
