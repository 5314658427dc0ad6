/*
 * Turns saved-game records into JSON objects whose keys come out in the order they are assigned,
 * since ordered_json keeps insertion order. A piece record writes its cells through the cell
 * record's own toJson, and a cell record that holds further cells does the same for them, so
 * nesting is followed to its end.
 */
#include "colourblock/rules/records.h"

namespace colourblock {

namespace {
nlohmann::ordered_json textOrNull(const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
}
}  // namespace

nlohmann::ordered_json Q5_H_BlockColor_ColorItem::toJson() const {
    nlohmann::ordered_json r;
    r["MX"] = mX;
    r["MY"] = mY;
    r["MSpriteIndex"] = mSpriteIndex;
    r["MType"] = static_cast<int>(mType);
    r["MColor"] = static_cast<int>(mColor);
    r["InColorItems"] = inColorItems;
    // An absent list is written as null and a present but empty one as [], so the two stay
    // distinct in the text.
    if (colorItemArray) {
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        for (const auto& cell : *colorItemArray) cells.push_back(cell.toJson());
        r["ColorItemArray"] = std::move(cells);
    } else {
        r["ColorItemArray"] = nullptr;
    }
    r["ColorItemArrayX"] = colorItemArrayX;
    r["ColorItemArrayY"] = colorItemArrayY;
    r["PosX"] = textOrNull(posX);
    r["PosY"] = textOrNull(posY);
    r["PosZ"] = textOrNull(posZ);
    return r;
}

nlohmann::ordered_json Q5_H_BlockColor_BorderParentItem::toJson() const {
    nlohmann::ordered_json r;
    r["SelectArrayX"] = selectArrayX;
    r["SelectArrayY"] = selectArrayY;
    nlohmann::ordered_json cells = nlohmann::ordered_json::array();
    for (const auto& cell : selectArray) cells.push_back(cell.toJson());
    r["SelectArray"] = std::move(cells);
    r["PosX"] = posX;
    r["PosY"] = posY;
    r["PosZ"] = posZ;
    return r;
}

}  // namespace colourblock
