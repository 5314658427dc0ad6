#pragma once
// The small components of the colour-block scene: a board cell, a piece cell, a piece (or bar) object, the
// savers of the board, the select area and the hold slot, and the play-area mask.
#include <optional>
#include <string>
#include <vector>

#include "colourblock/rules/board.h"
#include "colourblock/rules/records.h"
#include "colourblock/rules/tray.h"
#include "colourblock/rules/types.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"

namespace eng {
class SpriteRenderer;
}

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
    eng::Handle<eng::SpriteRenderer> mSprite;  // the child "Square"'s sprite
    eng::TweenRef tweener;                     // the last fall started by Drop

    // Column, row and type, and the object named "column:row".
    void Init(int x, int y, colourblock::ColorItemType type);
    // The plain sprite of the colour; a colour without one (Gray, Empty) leaves the sprite as it is.
    void SetColor(colourblock::ItemColor color);
    // The joint sprite of the colour and index; the sprite object is hidden where there is none.
    void SetColorAndSprite(colourblock::ItemColor color, int index);
    // Slides linearly to the centre of (x, y) over `time`, stopping a slide or fall under way where it is.
    void Move(int x, int y, float time);
    eng::Routine MoveLerp(int x, int y, float time);
    // Falls to the centre of (x, y) with a bounce ("block_move" for a coloured cell); the fall is
    // remembered so a later Move stops it.
    void Drop(int x, int y, float time);
    // A placed piece's cell: falls like Drop and, landed, starts the turn (the first to land starts it).
    void SelectBorderDrop(int x, int y, float time);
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

  protected:
    void awake() override;

  private:
    void rename(int x, int y);
    int slide_ = 0;  // the running MoveLerp, 0 for none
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

// The savers of the three areas, one on each area's object: each writes its records into the preferences
// store and reads them back. A text that does not read back whole is refused (false, one log line), and
// the caller then starts a new game.
class Q5_H_BlockColor_CenterAreaController : public eng::Component {
  public:
    std::vector<colourblock::Q5_H_BlockColor_ColorItem> colorItemList;  // the records written last
    std::string path;  // a file beside the store, kept for the record; nothing reads it

    // The board under "CenterAreaDatajson".
    void ObjectToJson(const colourblock::Board& board);
    // The stored board into `board` (left empty when nothing is saved: new rows follow).
    bool JsonToObject(std::optional<colourblock::Board>& board) const;

  protected:
    void awake() override;
};

class Q5_H_BlockColor_SelectAreaController : public eng::Component {
  public:
    std::vector<colourblock::Q5_H_BlockColor_BorderParentItem> colorParentList;  // written last
    std::string path;                                                            // as the board's

    // The piece count under "selectColorNum" and the select area's pieces under "SelectAreaDatajson".
    void ObjectToJson(const colourblock::Tray& tray);
    // The stored pieces and count into the tray's select area (left empty when nothing is saved).
    bool JsonToObject(colourblock::Tray& tray) const;

  protected:
    void awake() override;
};

class Q5_H_BlockColor_HolderController : public eng::Component {
  public:
    std::vector<colourblock::Q5_H_BlockColor_BorderParentItem> colorParentList;  // written last
    eng::Handle<eng::GameObject> holderArea;  // "Game/HolderArea": a held piece is its child

    // The held piece (none or one) under "HolderAreaDataJson".
    void ObjectToJson(const colourblock::Tray& tray);
    bool JsonToObject(colourblock::Tray& tray) const;

  protected:
    void start() override;
};

class Q5_H_BlockColor_MaskController : public eng::Component {};
