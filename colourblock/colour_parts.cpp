#include "colourblock/colour_parts.h"

#include <string>

void Q5_H_BlockColor_ColorItemControler::Init(int x, int y, colourblock::ColorItemType type) {
    mX = x;
    mY = y;
    mType = type;
    if (type == colourblock::ColorItemType::Empty) mColor = colourblock::ItemColor::Empty;
    gameObject().setName(std::to_string(x) + ":" + std::to_string(y));
}
