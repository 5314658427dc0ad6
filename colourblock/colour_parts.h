#pragma once
// The small components of the colour-block scene: a board cell, a piece cell, a piece (or bar) object, the
// hold slot's touch area, the play-area mask and the two area savers' anchors.
#include <vector>

#include "colourblock/rules/types.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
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
    bool isMatch = false;

    // Column, row and type, and the object named "column:row".
    void Init(int x, int y, colourblock::ColorItemType type);
    // A cell of a bar or of the ghost: also its joint index and colour (a hole, index 0, is Empty), and
    // whether it is drawn half transparent.
    void InitBorderGhost(int x, int y, bool isTra, colourblock::ColorItemType type, int index,
                         colourblock::ItemColor color);
    void InitBorder(int x, int y, colourblock::ColorItemType type, int index) {
        InitBorderGhost(x, y, false, type, index, mColor);
    }
    colourblock::ItemColor ReturnMyColor() const { return mColor; }
    bool IsClear() const { return isClear; }
    bool IsMatch() const { return isMatch; }
    // The cell goes: it counts as cleared and one of its explosions plays ("explosion_1" to "_3").
    const char* ClearSelf();
    static const char* RandomAnima();
    bool isTra = false;
};

// One cell of a piece waiting in the select area or the hold slot.
class Q5_H_BlockColor_BorderSelectItemController : public eng::Component {
  public:
    colourblock::ColorItemType mType = colourblock::ColorItemType::Empty;
    colourblock::ItemColor mColor = colourblock::ItemColor::Empty;
    colourblock::ItemDirection mDir = colourblock::ItemDirection::Empty;
    int MSpriteIndex = 0;

    // A shape cell (BorderSelect) or, for joint index 0, a hole (type and colour Empty); then its sprite.
    void InitSelectItem(int spriteIndex, colourblock::ColorItemType type, colourblock::ItemColor color);
    // The joint sprite of the colour and index on the child "Square", hidden where there is none.
    void SetColorAndSprite(colourblock::ItemColor color, int index);
};

// A further cell kind kept for the records' sake: the game makes none.
class Q5_H_BlockColor_BorderItemController : public eng::Component {
  public:
    int mX = 0;
    int mY = 0;
    colourblock::ColorItemType mType = colourblock::ColorItemType::Empty;
    colourblock::ItemColor mColor = colourblock::ItemColor::Empty;
    colourblock::ItemDirection mDir = colourblock::ItemDirection::Empty;
    bool isMatch = false;
};

// A piece object (or the ghost): which tray place it comes from, where it rests, its cells.
class Q5_H_BlockColor_BorderParentController : public eng::Component {
  public:
    int source = 0;  // select slot 0..2, or the hold slot
    int yMin = -1;
    std::vector<eng::Handle<eng::GameObject>> childList;        // board cells, in making order
    std::vector<eng::Handle<eng::GameObject>> selectChildList;  // not filled by any flow
    std::vector<eng::Handle<eng::GameObject>> childSpriteArray;
    int oriChildLayer = 0;
    colourblock::BorderDirection mDirection = colourblock::BorderDirection::Empty;
    bool inHolder = false;
    // Box cell [i, j] at i * height + j: the piece form's select cells, the board form's cells.
    std::vector<eng::Handle<eng::GameObject>> SelectItemArray;
    std::vector<eng::Handle<eng::GameObject>> colorItemArray;
    eng::Vec3 oriPos;
    float oriScale = 1;

    // Takes every cell sprite under the piece and the draw order they rest at.
    void takeChildSprites();
    // A held piece draws above the board; it goes back to its resting order.
    void SetChildSpriteLayer(int layer);
    void ResetChildSpriteLayer();
};

class Q5_H_BlockColor_HolderController : public eng::Component {};
class Q5_H_BlockColor_MaskController : public eng::Component {};
class Q5_H_BlockColor_CenterAreaController : public eng::Component {};
class Q5_H_BlockColor_SelectAreaController : public eng::Component {};
