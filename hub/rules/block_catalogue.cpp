/*
 * Turns the text of a piece catalogue into BlockItem values, dropping malformed entries instead of
 * failing the whole load. The outer reader checks the text as a whole and gives an empty list when
 * it is no catalogue. It then hands the entries one by one to readShape, which returns a finished
 * shape, or nothing after logging why. Survivors keep their order, which matters because the rules
 * built on this list use its first shape as the single cell.
 */
#include "hub/rules/block_catalogue.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/checked_number.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "hub/rules/block_stage.h"

namespace {

using nlohmann::json;

// A member of the wrong type skips the shape with one log line.
std::optional<BlockItem> readShape(const json& entry, size_t position) {
    auto skip = [&](const std::string& why) -> std::optional<BlockItem> {
        eng::logWarn("block catalogue: shape ", position, " skipped: ", why);
        return std::nullopt;
    };
    if (!entry.is_object()) return skip("not an object");
    const auto matrixIt = entry.find("data");
    if (matrixIt == entry.end() || !matrixIt->is_array() || matrixIt->empty())
        return skip("no \"data\" matrix");
    BlockMatrix matrix;
    for (const json& row : *matrixIt) {
        if (!row.is_array()) return skip("\"data\" row is not an array");
        // Width is tested before a row's cells are copied, height once the rows are in. Each row
        // is held to the side limit by itself, so rows may differ in length.
        if (row.size() > BlockStage::kMaxSide) return skip("wider than any board");
        std::vector<int> cells;
        for (const json& cell : row) {
            if (!cell.is_number_integer()) return skip("\"data\" cell is not an integer");
            cells.push_back(*eng::checkedInteger<int>(cell, "block catalogue: a \"data\" cell"));
        }
        matrix.push_back(std::move(cells));
    }
    if (matrix.size() > BlockStage::kMaxSide) return skip("taller than any board");

    BlockItem shape;
    shape.setData(std::move(matrix));
    // A matrix without a 1-cell stays: catalogue order matters to the same-family and skip rules.
    for (const char* key : {"id", "type"}) {
        // An absent member passes and keeps its default, while one that is present but null, a
        // string or a fraction costs the whole shape.
        const auto it = entry.find(key);
        if (it != entry.end() && !it->is_number_integer())
            return skip(std::string("\"") + key + "\" is not an integer");
    }
    // A value that is present is known to be an integer by now, so the fallback serves two cases:
    // the member is absent, or checkedInteger yields nothing for it.
    auto integer = [&](const char* key, int fallback) {
        const auto it = entry.find(key);
        if (it == entry.end()) return fallback;
        return eng::checkedInteger<int>(*it, eng::cat("block catalogue: shape ", position, " \"", key, "\""))
            .value_or(fallback);
    };
    shape.id = integer("id", shape.id);
    shape.type = integer("type", shape.type);
    // The list is built aside and moved in when complete, so one bad number drops the shape. An
    // empty list is accepted.
    if (const auto it = entry.find("center"); it != entry.end()) {
        if (!it->is_array()) return skip("\"center\" is not a list of numbers");
        std::vector<int> center;
        for (const json& number : *it) {
            auto value = eng::checkedInteger<int>(
                number, eng::cat("block catalogue: shape ", position, " \"center\""));
            if (!value) return skip("\"center\" is not a list of numbers");
            center.push_back(*value);
        }
        shape.center = std::move(center);
    }
    for (const char* key : {"offset", "rotateIsSame", "isSudoku"}) {
        const auto it = entry.find(key);
        if (it != entry.end() && !it->is_boolean())
            return skip(std::string("\"") + key + "\" is not true or false");
    }
    shape.offset = eng::jsonGet(entry, "offset", shape.offset);
    shape.rotateIsSame = eng::jsonGet(entry, "rotateIsSame", shape.rotateIsSame);
    shape.isSudoku = eng::jsonGet(entry, "isSudoku", shape.isSudoku);
    return shape;
}

}  // namespace

std::vector<BlockItem> readBlockCatalogue(std::string_view text) {
    if (text.empty()) {
        eng::logError("block catalogue: empty text (is the piece file missing?); no shapes loaded");
        return {};
    }
    const auto parsed = eng::parseJson(text, "block catalogue");
    if (!parsed) {
        eng::logError("block catalogue: text is not JSON; no shapes loaded");
        return {};
    }
    const json& root = *parsed;
    // A root of another kind, such as a bare list, gets the same end iterator as a missing member,
    // so one test covers both.
    const auto listIt = root.is_object() ? root.find("data") : root.end();
    if (listIt == root.end() || !listIt->is_array()) {
        eng::logError("block catalogue: no \"data\" list of shapes; no shapes loaded");
        return {};
    }
    std::vector<BlockItem> shapes;
    shapes.reserve(listIt->size());
    // The position counts skipped entries too, so a logged number finds the entry in the text, not
    // in the result: with entry 1 skipped, entry 2 ends up at index 1.
    for (size_t position = 0; position < listIt->size(); ++position) {
        try {
            if (auto shape = readShape((*listIt)[position], position)) shapes.push_back(std::move(*shape));
        } catch (const json::exception& error) {
            eng::logWarn("block catalogue: shape ", position, " skipped: ", error.what());
        }
    }
    return shapes;
}

// The size tests short-circuit, so [0][0] is read only when that cell exists. A 1x1 matrix holding
// 0 does not qualify.
bool isSingleCellShape(const BlockItem& shape) {
    return shape.height() == 1 && shape.width() == 1 && shape.data()[0][0] == 1;
}
