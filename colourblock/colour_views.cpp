/*
 * Turns the rules' cells and pieces into scene objects and picks their sprites, colours and
 * positions. spawn is the common way in: it instantiates a template and sets its layers, and
 * makeCellView and makePiece build on it. A board cell gets its place from PosOffSet and its look
 * from reskin, which can also be used later to change a cell already shown. In the sprite lookups
 * an empty string means that there is nothing to draw.
 */
#include "colourblock/colour_views.h"

#include <algorithm>
#include <string>

#include "colourblock/colour_parts.h"
#include "colourblock/rules/joint_sprites.h"
#include "colourblock/rules/tray.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/sprite_renderer.h"

namespace colour_views {

using namespace colourblock;

namespace {
constexpr const char* kPalettePrefix = "cb_";
constexpr const char* kSheetPath = "Q5_H_BlockColor/sprites";
const char* const kColourWords[] = {"blue", "yellow", "green", "red", "gray"};

}  // namespace

// The order matters: the recursive call puts everything on the world layer, and then the cells
// with a box collider are moved to "ColorItem". The other way round, they would lose that layer
// again.
void putOnLayers(eng::GameObject& root) {
    root.setLayerRecursively(kWorldLayer);
    for (auto* item : root.getComponentsInChildren<Q5_H_BlockColor_ColorItemControler>(true))
        if (item->gameObject().hasComponent<eng::BoxCollider2D>())
            item->gameObject().setLayer(root.world().layerFromName("ColorItem"));
}

// Returns null when the template cannot be instantiated, so callers check before using the object.
eng::GameObject* spawn(eng::World& world, const char* path, eng::GameObject* parent) {
    eng::GameObject* object = world.instantiate(path, parent);
    if (object) putOnLayers(*object);
    return object;
}

// Centre of a cell in world units: (0, 0) lies at (-2.23, -2.17), and each column or row adds one
// width. Rows below the board work too: row -1 is one width under row 0.
eng::Vec3 PosOffSet(int x, int y, float width) {
    return {static_cast<float>(x) * width - 2.23f, static_cast<float>(y) * width - 2.17f, 0};
}

eng::Color colourOf(ItemColor color) {
    // The sheet's palette is the one place the colours are written ("cb_blue", ...); gray stands for any
    // other value.
    const int index = std::min(static_cast<int>(color), static_cast<int>(ItemColor::Gray));
    // kColourWords is indexed by the number of the ItemColor, so its order must follow the enum,
    // with Gray as the last entry.
    const std::string name = std::string(kPalettePrefix) + kColourWords[index];
    eng::World* world = eng::World::currentOrNull();
    auto sheet = world ? world->resources().loadJson(kSheetPath) : nullptr;
    if (sheet && sheet->is_object()) {
        auto palette = sheet->find("palette");
        if (palette != sheet->end() && palette->is_object()) {
            auto entry = palette->find(name);
            if (entry != palette->end() && entry->is_string())
                if (auto parsed = eng::Color::fromHex(entry->get<std::string>())) return *parsed;
        }
    }
    // The flag is shared by all colours: just the first failed lookup is logged, and later ones
    // return white silently.
    static bool reported = false;
    if (!reported) eng::logWarn("colour block: no colour ", name, " in the palette of ", kSheetPath);
    reported = true;
    return eng::Color::white();
}

const std::vector<std::string>& jointSprites() {
    // The sheet's joint sprites as loaded ("<colour>_<n>"), ordered once.
    static const std::vector<std::string> ordered = [] {
        std::vector<std::string> loaded;
        for (const char* word : {"blue", "green", "red", "yellow"})
            for (int n = 1; n <= kJointSprites; ++n)
                loaded.push_back(std::string(word) + "_" + std::to_string(n));
        // Built and ordered on the first call; later calls share the same list, so the returned
        // reference stays valid.
        return InitorderItemSpriteList(loaded);
    }();
    return ordered;
}

std::string colorDic(ItemColor color) {
    switch (color) {
        case ItemColor::Blue:
            return "Q5_H_BlockColor/ColorItemUI/blue";
        case ItemColor::Green:
            return "Q5_H_BlockColor/ColorItemUI/green";
        case ItemColor::Red:
            return "Q5_H_BlockColor/ColorItemUI/red";
        case ItemColor::Yellow:
            return "Q5_H_BlockColor/ColorItemUI/yellow";
        default:
            return {};
    }
}

const char* TypeDic(ColorItemType type) {
    switch (type) {
        case ColorItemType::Normal:
            return colorItemPre;
        case ColorItemType::Empty:
            return emptyItemPre;
        case ColorItemType::Select:
            return "Q5_H_BlockColor/ColorSelectItem";
        case ColorItemType::BorderNormal:
            return borderParentPre;
        case ColorItemType::BorderSelect:
            return borderSelectParentPre;
    }
    // A type that no case names is treated as an empty slot.
    return emptyItemPre;
}

std::string jointSprite(ItemColor color, int index) {
    std::string name = GetSpriteByColorAndIndex(jointSprites(), color, index);
    // An empty name is passed on without the folder prefix, so that callers can still test the
    // result for empty.
    return name.empty() ? name : kBorderItemUI + name;
}

std::string spriteFor(const Cell& cell) {
    if (cell.type == ColorItemType::BorderNormal) return jointSprite(cell.color, cell.spriteIndex);
    if (cell.type == ColorItemType::Normal) return colorDic(cell.color);
    return {};
}

// Changes only the look and the recorded type, colour and joint index; the view's column, row and
// position stay as they were. An object without the cell component is left untouched.
void reskin(eng::GameObject& view, const Cell& cell) {
    auto* item = view.getComponent<Q5_H_BlockColor_ColorItemControler>();
    if (!item) return;
    item->mType = cell.type;
    item->mColor = cell.color;
    item->MSpriteIndex = cell.spriteIndex;
    if (cell.type == ColorItemType::BorderNormal) {
        item->SetColorAndSprite(cell.color, cell.spriteIndex);
    } else if (cell.type == ColorItemType::Normal) {
        item->SetColor(cell.color);
    } else if (auto* square = item->mSprite.get()) {
        // Other types have no picture: only the child square is switched off, and the cell object
        // itself stays active.
        square->gameObject().setActive(false);
    }
}

// (x, y) is the board place the cell records, while showRow only decides where it is drawn. With y
// 0 and showRow -1 the cell belongs to row 0 but starts one row below it, ready to glide up.
eng::GameObject* makeCellView(eng::World& world, eng::GameObject& parent, const Cell& cell, int x, int y,
                              int showRow) {
    const char* path = cell.type == ColorItemType::BorderNormal ? borderItemPre : colorItemPre;
    eng::GameObject* view = spawn(world, path, &parent);
    if (!view) return nullptr;
    view->transform().setPosition(PosOffSet(x, showRow));
    if (auto* item = view->getComponent<Q5_H_BlockColor_ColorItemControler>()) {
        if (cell.type == ColorItemType::BorderNormal)
            item->InitBorderGhost(x, y, false, cell.type, cell.spriteIndex, cell.color);
        else
            item->Init(x, y, cell.type);
    }
    // Init takes no colour, so a plain cell gets its colour and sprite only here.
    reskin(*view, cell);
    return view;
}

eng::GameObject* makePiece(eng::World& world, eng::GameObject& parent, const Piece& piece, int source,
                           eng::Vec3 place) {
    eng::GameObject* object = spawn(world, borderSelectParentPre, &parent);
    if (!object) return nullptr;
    object->transform().setPosition({place.x, place.y, -1});
    object->transform().setLocalScale({kRestScale, kRestScale, 1});
    auto* controller = object->getComponent<Q5_H_BlockColor_BorderParentController>();
    if (controller) {
        controller->source = source;
        controller->inHolder = source == kHoldSlot;
        // Read after the world position is set, so this is the resting place relative to the
        // parent.
        controller->oriPos = object->transform().localPosition();
        controller->oriScale = kRestScale;
    }
    // Sized before the loop, so a cell that fails to spawn leaves an empty handle and the others
    // keep their index.
    if (controller) controller->SelectItemArray.assign(piece.selectArray.size(), {});
    for (int j = 0; j < piece.h; ++j)
        for (int i = 0; i < piece.w; ++i) {
            eng::GameObject* cellObject = spawn(world, selectItemPre, object);
            if (!cellObject) continue;
            const float pitch = 0.35f;
            // Centres the box on the piece's origin: for w = 3 the columns lie at -0.35, 0 and
            // 0.35, for w = 2 at -0.175 and 0.175. These are local units, which the piece's rest
            // scale then shrinks or enlarges.
            cellObject->transform().setLocalPosition(
                {i * pitch - (piece.w - 1) * pitch / 2, j * pitch - (piece.h - 1) * pitch / 2, 0});
            const PieceCell& c = piece.at(i, j);
            if (auto* item = cellObject->getComponent<Q5_H_BlockColor_BorderSelectItemController>())
                item->InitSelectItem(c.spriteIndex, ColorItemType::BorderSelect, c.color);
            // Cells are made row by row but stored column by column: in a piece 2 wide and 3 high,
            // cell (1, 0) is made second and stored at 1 * 3 + 0 = 3.
            if (controller)
                controller->SelectItemArray[static_cast<size_t>(i * piece.h + j)] = cellObject->handle();
        }
    // Has to follow the loop, since it collects the sprites of the cells made there.
    if (controller) controller->takeChildSprites();
    return object;
}

}  // namespace colour_views
