#pragma once
// How the colour-block board and pieces look: world places, the sprite of a cell, and the objects made
// from the game's templates for single cells and pieces (a bar makes its own cells).
#include <string>
#include <vector>

#include "colourblock/rules/board.h"
#include "colourblock/rules/piece.h"
#include "engine/core/math.h"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace colour_views {

inline constexpr float kPitch = 0.55f;

// The templates of a bar's (and the ghost's) cell, a single cell, a free empty cell, a piece, a bar and a
// piece's cells.
inline constexpr const char* borderItemPre = "Q5_H_BlockColor/BorderColorItem";
inline constexpr const char* colorItemPre = "Q5_H_BlockColor/ColorItem";
inline constexpr const char* emptyItemPre = "Q5_H_BlockColor/EmptyItem";
inline constexpr const char* borderSelectParentPre = "Q5_H_BlockColor/BorderSelectColorParent";
inline constexpr const char* borderParentPre = "Q5_H_BlockColor/BorderColorParent";
inline constexpr const char* selectItemPre = "Q5_H_BlockColor/BorderSelectColorItem";
inline constexpr float kDragScale = 1.57f;  // a held piece's cells as large as the board's
// A resting piece (in a select slot or the hold slot) is drawn at this scale: a three-cell box, 1.05 wide
// at the cells' pitch, would cross the 1.0 frame of its slot; at 0.82 every box keeps some air inside it.
inline constexpr float kRestScale = 0.82f;

// The game's world objects live on their own layer, which only the scene's camera sees (the persistent
// overlay's camera draws layer 0); board slots take hovers on the layer "ColorItem".
inline constexpr int kWorldLayer = 10;
inline constexpr const char* kWorldLayerName = "ColorBlockWorld";
// A template copy under parent, put on the game's layers.
eng::GameObject* spawn(eng::World& world, const char* path, eng::GameObject* parent);
void putOnLayers(eng::GameObject& root);

// Centre of the cell at (column, row); rows -1 and -2 lie under the board.
eng::Vec3 PosOffSet(int x, int y, float width = kPitch);
eng::Color colourOf(colourblock::ItemColor color);

// The template of each cell type: a single cell, an empty cell, a select cell (no flow makes one), a bar (a
// placed piece, the ghost) and a piece.
const char* TypeDic(colourblock::ColorItemType type);

// The joint sprites of bars and pieces are the sprites of this folder, "<colour>_<n>".
inline constexpr const char* kBorderItemUI = "Q5_H_BlockColor/BorderItemUI/";
// Game over draws the board with this material: the cells' own pictures in grey.
inline constexpr const char* kGreyMaterial = "Q5_H_BlockColor/UI_SpriteGrey";
// The ordered joint sprite list of the folder (see joint_sprites.h).
const std::vector<std::string>& jointSprites();
// The plain sprite of a single cell (none for Gray and Empty) or the joint sprite of a bar or piece cell;
// empty for none.
std::string colorDic(colourblock::ItemColor color);
std::string jointSprite(colourblock::ItemColor color, int index);
std::string spriteFor(const colourblock::Cell& cell);

// A coloured cell view for the board cell at (x, y), shown at row `showRow` (a new bar rises from -1).
eng::GameObject* makeCellView(eng::World& world, eng::GameObject& parent, const colourblock::Cell& cell,
                              int x, int y, int showRow);
// Shows the cell's current look on its view.
void reskin(eng::GameObject& view, const colourblock::Cell& cell);
// A piece in the select area or the hold slot at a world place.
eng::GameObject* makePiece(eng::World& world, eng::GameObject& parent, const colourblock::Piece& piece,
                           int source, eng::Vec3 place);

}  // namespace colour_views
