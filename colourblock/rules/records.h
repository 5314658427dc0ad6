#pragma once
// The stored records of the saved game, written with their keys in this order and null for absent values.
// A cell record serves a board cell, a bar (its cells in colorItemArray, column by column) and a piece's
// cell; a piece record holds a piece's box of cell records and its world place as decimal text.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "colourblock/rules/types.h"

namespace colourblock {

struct Q5_H_BlockColor_ColorItem {
    int mX = -1;
    int mY = -1;
    int mSpriteIndex = -1;
    ColorItemType mType = ColorItemType::Empty;
    ItemColor mColor = ItemColor::Empty;
    int inColorItems = 0;  // 1: the cell registered in its slot
    std::optional<std::vector<Q5_H_BlockColor_ColorItem>> colorItemArray;
    int colorItemArrayX = -1;
    int colorItemArrayY = -1;
    std::optional<std::string> posX, posY, posZ;

    nlohmann::ordered_json toJson() const;
};

struct Q5_H_BlockColor_BorderParentItem {
    int selectArrayX = 0;
    int selectArrayY = 0;
    std::vector<Q5_H_BlockColor_ColorItem> selectArray;
    std::string posX, posY, posZ;

    nlohmann::ordered_json toJson() const;
};

// A list of records as compact JSON text.
template <class Record>
std::string recordsToJson(const std::vector<Record>& records) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (const Record& r : records) out.push_back(r.toJson());
    return out.dump();
}

}  // namespace colourblock
