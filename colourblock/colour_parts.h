#pragma once
// The small components of the colour-block scene: a board cell, a piece cell, a piece (or bar) object, the
// savers of the board, the select area and the hold slot, and the play-area mask.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "colourblock/rules/board.h"
#include "colourblock/rules/piece.h"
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

// A piece object in the select area or the hold slot (its select cells are its children), or a bar of the
// board or the ghost: a placed piece or a rising bar whose board cells, holes included, are its children.
// A bar stays where it was made; its cells move on their own (the whole fall, the rise, the new bar's
// glide), and the manager's grid says which of them are registered in their slots.
class Q5_H_BlockColor_BorderParentController : public eng::Component {
  public:
    int source = 0;  // select slot 0..2, or the hold slot
    // The board's bar this object shows (its place in the board's making order; 0 for a piece or the ghost).
    std::uint32_t barOrder = 0;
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
    int colorItemArrayX = 0;
    int colorItemArrayY = 0;
    eng::Vec3 oriPos;
    float oriScale = 1;

    // Takes every cell sprite under the piece and the draw order they rest at.
    void takeChildSprites();
    // A held piece draws above the board; it goes back to its resting order.
    void SetChildSpriteLayer(int layer);
    void ResetChildSpriteLayer();

    // The board form of a piece with its lower-left box cell on (oriX, oriY): a cell for every box place,
    // each box row from the bottom and left to right, holes (type Empty, no sprite) included; translucent
    // for the ghost. Returns childList.
    const std::vector<eng::Handle<eng::GameObject>>& CreateDragBorder(int oriX, int oriY,
                                                                      const colourblock::Piece& piece,
                                                                      colourblock::ColorItemType type,
                                                                      bool istra);
    // A rising bar: the cells of the board's bar in row 0, made a row lower (row -1), from which they glide
    // up (MoveWhole).
    void Init(colourblock::BorderDirection borderDirection, const colourblock::Board& shown,
              const colourblock::Bar& bar);
    // A bar of the board as it stands (a restored game, new start rows): its cells shown `rowsBelow` rows
    // under their places.
    void InitStanding(const colourblock::Board& shown, const colourblock::Bar& bar, int rowsBelow = 0);
    // Every cell slides to row y of its column over the manager's FillTime.
    void MoveWhole(int y, float time);
    // The bar's share of the board's one-row rise: the cells the grid does not hold (its holes) go up a row
    // with the cells the manager moved.
    void MoveOneRowWithEmpty();
    // The whole bar falls `rows` rows: every cell drops as a single cell's fall of that height.
    void DropWholeWithArray(int rows);
    // Breaks the bar: its cells go under the board parent as single cells with the plain sprite of their
    // colour; its holes go. The bar object stays, without children.
    void ChangeNormal();

  private:
    eng::GameObject* makeCell(int x, int y, int showRow, colourblock::ColorItemType type, int index,
                              colourblock::ItemColor color, bool istra);
};

// The notification raised after every one-row rise: each bar that added its MoveOneRowWithEmpty (a placed
// piece, a restored bar; a rising bar's cells are all in the grid) is called in the order added.
class MoveOneRowDelegate {
  public:
    void add(Q5_H_BlockColor_BorderParentController& bar);
    void remove(const Q5_H_BlockColor_BorderParentController& bar);
    void clear() { handlers_.clear(); }
    void operator()() const;
    bool contains(const Q5_H_BlockColor_BorderParentController& bar) const;

  private:
    std::vector<eng::Handle<Q5_H_BlockColor_BorderParentController>> handlers_;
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
