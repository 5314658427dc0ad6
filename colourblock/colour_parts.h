#pragma once
// The small components of the colour-block scene: a board cell, a piece cell, a piece (or bar) object, the
// hold slot's touch area, the play-area mask and the two area savers' anchors.
#include "colourblock/rules/types.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

// One square cell in world space: an empty slot (with the hover collider) or a coloured cell.
class Q5_H_BlockColor_ColorItemControler : public eng::Component {
  public:
    int mX = 0;
    int mY = 0;
    colourblock::ColorItemType mType = colourblock::ColorItemType::Empty;
    colourblock::ItemColor mColor = colourblock::ItemColor::Empty;
    int MSpriteIndex = 0;
    bool isClear = false;

    // Column, row and type, and the object named "column:row".
    void Init(int x, int y, colourblock::ColorItemType type);
};

// One cell of a piece waiting in the select area or the hold slot.
class Q5_H_BlockColor_BorderSelectItemController : public eng::Component {
  public:
    colourblock::ColorItemType mType = colourblock::ColorItemType::Empty;
    colourblock::ItemColor mColor = colourblock::ItemColor::Empty;
    int MSpriteIndex = 0;
};

// A piece object: which tray place it comes from and where it rests.
class Q5_H_BlockColor_BorderParentController : public eng::Component {
  public:
    int source = 0;  // select slot 0..2, or the hold slot
    bool inHolder = false;
    eng::Vec3 oriPos;
    float oriScale = 1;
};

class Q5_H_BlockColor_HolderController : public eng::Component {};
class Q5_H_BlockColor_MaskController : public eng::Component {};
class Q5_H_BlockColor_CenterAreaController : public eng::Component {};
class Q5_H_BlockColor_SelectAreaController : public eng::Component {};
