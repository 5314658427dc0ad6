/*
 * Writes the tray's pieces as JSON records and rebuilds a tray from them. Going out, each piece
 * becomes a box of cell records centred on its slot's world place; coming back, the box is
 * checked, its mode found from the joint indices and its slot from PosX. Neither mode nor slot
 * number is stored, so changing the shape table or the slot constants changes how existing texts
 * are read.
 */
#include "colourblock/rules/tray_record.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace colourblock {
namespace {

using Json = nlohmann::ordered_json;

Q5_H_BlockColor_ColorItem selectCellRecord(const PieceCell& cell, float x, float y) {
    Q5_H_BlockColor_ColorItem r;
    r.mSpriteIndex = cell.spriteIndex;
    r.mType = cell.hole() ? ColorItemType::Empty : ColorItemType::BorderSelect;
    r.mColor = cell.hole() ? ItemColor::Empty : cell.color;
    r.posX = decimalText(x);
    r.posY = decimalText(y);
    r.posZ = decimalText(0);
    return r;
}

Q5_H_BlockColor_BorderParentItem pieceRecord(const Piece& piece, float x, float y) {
    Q5_H_BlockColor_BorderParentItem r;
    r.selectArrayX = piece.w;
    r.selectArrayY = piece.h;
    // Columns run outside and rows inside, the same order as selectArray, because readPiece copies
    // cells back by plain position. Half the box's span is subtracted to centre it: a piece 2 wide
    // at x = -1.9 has columns at -2.075 and -1.725.
    for (int i = 0; i < piece.w; ++i)
        for (int j = 0; j < piece.h; ++j)
            r.selectArray.push_back(selectCellRecord(
                piece.at(i, j), x + i * kPieceCellPitch - (piece.w - 1) * kPieceCellPitch / 2,
                y + j * kPieceCellPitch - (piece.h - 1) * kPieceCellPitch / 2));
    r.posX = decimalText(x);
    r.posY = decimalText(y);
    r.posZ = decimalText(0);
    return r;
}

std::optional<int> intField(const Json& r, const char* key) {
    auto it = r.find(key);
    if (it == r.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<int>();
}

std::optional<float> decimalField(const Json& r, const char* key) {
    auto it = r.find(key);
    if (it == r.end() || !it->is_string()) return std::nullopt;
    const std::string& text = it->get_ref<const std::string&>();
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so the end check refuses text such as
    // "1.5x"; infinities and NaN are refused too.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A piece record: its shape must be one of the nine modes, its shape cells coloured 0..3.
std::optional<Piece> readPiece(const Json& r, std::string& fault) {
    auto fail = [&](const char* why) {
        fault = why;
        return std::nullopt;
    };
    if (!r.is_object()) return fail("piece is not a record");
    auto w = intField(r, "SelectArrayX"), h = intField(r, "SelectArrayY");
    auto cells = r.find("SelectArray");
    // The sides are limited to 1..3 before they are multiplied, so the product stays within 9 and
    // cannot overflow.
    if (!w || !h || *w < 1 || *h < 1 || *w > 3 || *h > 3 || cells == r.end() || !cells->is_array() ||
        cells->size() != static_cast<size_t>(*w * *h))
        return fail("piece with a wrong box");
    Piece piece;
    piece.w = *w;
    piece.h = *h;
    piece.selectArray.resize(static_cast<size_t>(*w * *h));
    for (size_t k = 0; k < cells->size(); ++k) {
        const Json& c = (*cells)[k];
        if (!c.is_object()) return fail("piece cell is not a record");
        auto index = intField(c, "MSpriteIndex"), color = intField(c, "MColor");
        if (!index || !color || *index < 0 || *index > 15) return fail("piece cell with a wrong joint");
        // A hole keeps the default Empty colour, so its stored colour number is not range-checked.
        if (*index == 0) continue;
        if (*color < 0 || *color >= kPlayColours) return fail("piece cell of an unknown colour");
        piece.selectArray[k] = PieceCell{*index, static_cast<ItemColor>(*color)};
    }
    // Box size alone does not settle the mode: modes 6 and 7 are both 2 × 3, and the joint at cell
    // [0, 0], 0 or 4, is the first to tell them apart.
    for (int mode = 1; mode <= 9; ++mode) {
        Piece shape = pieceShape(mode);
        if (shape.w != piece.w || shape.h != piece.h) continue;
        bool same = true;
        for (size_t k = 0; k < shape.selectArray.size(); ++k)
            same = same && shape.selectArray[k].spriteIndex == piece.selectArray[k].spriteIndex;
        if (same) {
            piece.mode = mode;
            return piece;
        }
    }
    return fail("piece of an unknown shape");
}

std::optional<Json> parseList(std::string_view text, std::string& fault) {
    if (text.empty()) return Json::array();
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        fault = "not a JSON list";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

std::string decimalText(double value) {
    double rounded = std::nearbyint(value * 1000.0) / 1000.0;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", rounded);
    // Three decimals guarantee a point in the text, so stripping zeros stops there and whole
    // numbers keep theirs: "100.000" becomes "100." and then "100".
    std::string text(buffer);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::vector<Q5_H_BlockColor_BorderParentItem> selectAreaRecords(const Tray& tray) {
    std::vector<Q5_H_BlockColor_BorderParentItem> colorParentList;
    for (int k = 0; k < kSelectSlots; ++k)
        if (const Piece* piece = tray.piece(k))
            colorParentList.push_back(
                pieceRecord(*piece, kSelectSlotX0 + kSelectSlotStep * static_cast<float>(k), kTrayY));
    return colorParentList;
}

std::vector<Q5_H_BlockColor_BorderParentItem> holderAreaRecords(const Tray& tray) {
    std::vector<Q5_H_BlockColor_BorderParentItem> colorParentList;
    if (tray.hold) colorParentList.push_back(pieceRecord(*tray.hold, kHoldX, kTrayY));
    return colorParentList;
}

std::string selectAreaToJson(const Tray& tray) {
    return recordsToJson(selectAreaRecords(tray));
}

std::string holderAreaToJson(const Tray& tray) {
    return recordsToJson(holderAreaRecords(tray));
}

bool trayFromJson(std::string_view selectText, int selectColorNum, std::string_view holderText, Tray& tray) {
    std::string fault;
    // Everything is read into a separate tray, which replaces the caller's only once no fault is
    // left. The refill flag is not in the texts, so it is carried over.
    Tray read;
    read.isCreateSelect = tray.isCreateSelect;
    if (auto list = parseList(selectText, fault)) {
        for (const Json& r : *list) {
            std::optional<Piece> piece = readPiece(r, fault);
            if (!piece) break;
            auto x = decimalField(r, "PosX");
            // Undoes the slot spacing: 0.3 gives (0.3 + 1.9) / 1.1 = 2, the third slot, and
            // rounding absorbs the decimals lost in the text. A missing or unreadable PosX becomes
            // -1 and is refused next, as is a second piece for a taken slot.
            int slot = x ? static_cast<int>(std::lround((*x - kSelectSlotX0) / kSelectSlotStep)) : -1;
            if (slot < 0 || slot >= kSelectSlots || read.select[static_cast<size_t>(slot)]) {
                fault = "piece off its select slot";
                break;
            }
            read.select[static_cast<size_t>(slot)] = std::move(piece);
        }
    }
    if (fault.empty())
        if (auto list = parseList(holderText, fault)) {
            if (list->size() > 1) fault = "more than one held piece";
            for (const Json& r : *list) {
                if (!fault.empty()) break;
                read.hold = readPiece(r, fault);
            }
        }
    int present = 0;
    for (const auto& slot : read.select) present += slot ? 1 : 0;
    if (fault.empty() && present > 0 && (selectColorNum < present || selectColorNum > kSelectSlots))
        fault = "piece count does not match the pieces";
    if (!fault.empty()) {
        eng::logWarn("colour-block saved pieces dropped (", fault, "); a new game starts");
        return false;
    }
    // The count is taken from the pieces found, not from the stored number. With two pieces and a
    // stored 3, keeping 3 would leave 1 after both are used, and the refill would not come.
    read.SelectColorNum = present > 0 ? present : 0;
    tray = std::move(read);
    return true;
}

}  // namespace colourblock
