/*
 * Holds the scene side of the colour-block pieces: cells that slide or drop to a grid place,
 * parents that build and move a whole piece or bar, and savers that keep the board and tray in
 * preferences. A parent makes its cells through makeCell and drives them through childList;
 * ChangeNormal comes last, as it hands the cells over and empties that list. colorItemArray holds
 * the same cells by column and row. When a parent moves its cells, their mY changes at once while
 * the objects travel over the following frames.
 */
#include "colourblock/colour_parts.h"

#include <algorithm>
#include <string>

#include "colourblock/colour_snapshot.h"
#include "colourblock/colour_sound.h"
#include "colourblock/colour_views.h"
#include "colourblock/game_manager.h"
#include "colourblock/rules/board_record.h"
#include "colourblock/rules/tray_record.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/sys/data_folder.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/sprite_renderer.h"
#include "framework/kit/rules/flight_plan.h"

void Q5_H_BlockColor_ColorItemControler::awake() {
    if (eng::GameObject* square = gameObject().find("Square"))
        if (auto* sprite = square->getComponent<eng::SpriteRenderer>())
            mSprite = sprite->handleAs<eng::SpriteRenderer>();
}

void Q5_H_BlockColor_ColorItemControler::rename(int x, int y) {
    gameObject().setName(std::to_string(x) + ":" + std::to_string(y));
}

// An Empty type forces the colour to Empty too; for other types mColor stays as it was, and the
// caller must set it.
void Q5_H_BlockColor_ColorItemControler::Init(int x, int y, colourblock::ColorItemType type) {
    mX = x;
    mY = y;
    mType = type;
    if (type == colourblock::ColorItemType::Empty) mColor = colourblock::ItemColor::Empty;
    rename(x, y);
}

// Uses the plain colour sprite, where SetColorAndSprite picks a joined one by index. A colour
// without a sprite name leaves the square as it is.
void Q5_H_BlockColor_ColorItemControler::SetColor(colourblock::ItemColor color) {
    const std::string name = colour_views::colorDic(color);
    if (auto* sprite = mSprite.get(); sprite && !name.empty()) {
        sprite->gameObject().setActive(true);
        sprite->sprite = name;
    }
}

// Index 0 means a hole: the square is hidden but the cell object stays. An index for which no
// sprite name is found is hidden the same way.
void Q5_H_BlockColor_ColorItemControler::SetColorAndSprite(colourblock::ItemColor color, int index) {
    auto* sprite = mSprite.get();
    if (!sprite) return;
    std::string name = index == 0 ? std::string() : colour_views::jointSprite(color, index);
    sprite->gameObject().setActive(!name.empty());
    if (!name.empty()) sprite->sprite = std::move(name);
}

// Stops the earlier slide and kills the last Drop's tween, so two motions do not fight over the
// position. Only the object's name takes the new place here; mX and mY are left to the caller.
void Q5_H_BlockColor_ColorItemControler::Move(int x, int y, float time) {
    rename(x, y);
    if (slide_) stopRoutine(slide_);
    tweener.kill();
    slide_ = startRoutine(MoveLerp(x, y, time));
}

eng::Routine Q5_H_BlockColor_ColorItemControler::MoveLerp(int x, int y, float time) {
    const eng::Vec3 start = transform().position();
    const eng::Vec3 end = colour_views::PosOffSet(x, y);
    float elapsed = 0;
    // A time of 0 skips the loop, and with it the division, and goes straight to the end. With a
    // time of 0.2, a frame at 0.05 s puts the cell a quarter of the way.
    while (elapsed < time) {
        const float t = std::clamp(elapsed / time, 0.0f, 1.0f);
        transform().setPosition(start + (end - start) * t);
        co_await eng::nextFrame();
        elapsed += world().time().deltaTime;
    }
    // Frame times rarely add up to the exact duration, so the end position is set outright.
    transform().setPosition(end);
    slide_ = 0;
}

// Takes the target row, not a distance, and leaves mY to the caller. Empty cells fall without the
// sound.
void Q5_H_BlockColor_ColorItemControler::Drop(int x, int y, float time) {
    rename(x, y);
    // A slide still under way (the rise's last frame) gives way: one motion at a time.
    if (slide_) stopRoutine(slide_);
    slide_ = 0;
    if (mType != colourblock::ColorItemType::Empty) Q5_H_BlockColor_MusicManager::play("block_move");
    tweener = eng::tweenMove(gameObject().handle(), colour_views::PosOffSet(x, y), time)
                  .setEase(eng::Ease::OutBounce);
}

// Like Drop, but the landing calls BeginMatch. The manager is looked up at that moment, since it
// may have gone while the cell fell.
void Q5_H_BlockColor_ColorItemControler::SelectBorderDrop(int x, int y, float time) {
    rename(x, y);
    if (mType != colourblock::ColorItemType::Empty) Q5_H_BlockColor_MusicManager::play("block_move");
    eng::tweenMove(gameObject().handle(), colour_views::PosOffSet(x, y), time)
        .setEase(eng::Ease::OutBounce)
        .onComplete([] {
            if (auto* manager = Q5_H_BlockColor_GameManager::Instance) manager->BeginMatch();
        });
}

// Index 0 makes a hole whatever type and colour were passed. Init stores no colour for a filled
// cell, so mColor is set after it and before the sprite is chosen from it.
void Q5_H_BlockColor_ColorItemControler::InitBorderGhost(int x, int y, bool transparent,
                                                         colourblock::ColorItemType type, int index,
                                                         colourblock::ItemColor color) {
    Init(x, y, index == 0 ? colourblock::ColorItemType::Empty : type);
    MSpriteIndex = index;
    mColor = index == 0 ? colourblock::ItemColor::Empty : color;
    isTra = transparent;
    SetColorAndSprite(mColor, index);
    if (auto* sprite = mSprite.get(); sprite && transparent) sprite->color.a = 0.5f;
}

const char* Q5_H_BlockColor_ColorItemControler::RandomAnima() {
    static constexpr const char* kExplosions[] = {"explosion_1", "explosion_2", "explosion_3"};
    return kExplosions[kit::cosmeticRandom().range(0, 3)];
}

// Only marks the cell and names an explosion; playing it and removing the cell are left to the
// caller.
const char* Q5_H_BlockColor_ColorItemControler::ClearSelf() {
    isClear = true;
    return RandomAnima();
}

void Q5_H_BlockColor_BorderSelectItemController::InitSelectItem(int spriteIndex,
                                                                colourblock::ColorItemType type,
                                                                colourblock::ItemColor color) {
    const bool hole = spriteIndex == 0;
    mType = hole ? colourblock::ColorItemType::Empty : type;
    mColor = hole ? colourblock::ItemColor::Empty : color;
    MSpriteIndex = spriteIndex;
    SetColorAndSprite(mColor, MSpriteIndex);
}

void Q5_H_BlockColor_BorderSelectItemController::SetColorAndSprite(colourblock::ItemColor color, int index) {
    eng::GameObject* square = gameObject().find("Square");
    auto* sprite = square ? square->getComponent<eng::SpriteRenderer>() : nullptr;
    if (!sprite) return;
    std::string name = index == 0 ? std::string() : colour_views::jointSprite(color, index);
    square->setActive(!name.empty());
    if (!name.empty()) sprite->sprite = std::move(name);
}

// Call this while the squares have their normal sorting order: the first one's order is
// remembered, and ResetChildSpriteLayer gives it to all of them. Inactive squares are collected
// too, so holes are in the list.
void Q5_H_BlockColor_BorderParentController::takeChildSprites() {
    childSpriteArray.clear();
    for (auto* sprite : gameObject().getComponentsInChildren<eng::SpriteRenderer>(true))
        if (sprite->gameObject().name() == "Square")
            childSpriteArray.push_back(sprite->gameObject().handle());
    oriChildLayer = 0;
    if (!childSpriteArray.empty())
        if (auto* first = childSpriteArray.front()->getComponent<eng::SpriteRenderer>())
            oriChildLayer = first->sortingOrder;
}

void Q5_H_BlockColor_BorderParentController::SetChildSpriteLayer(int layer) {
    for (const auto& object : childSpriteArray)
        if (object)
            if (auto* sprite = object->getComponent<eng::SpriteRenderer>()) sprite->sortingOrder = layer;
}

void Q5_H_BlockColor_BorderParentController::ResetChildSpriteLayer() {
    SetChildSpriteLayer(oriChildLayer);
}

// ---------------------------------------------------------------- pieces and bars

namespace {
constexpr float kHoleRiseTime = 0.2f;  // an unregistered hole keeps pace with the rise

Q5_H_BlockColor_ColorItemControler* itemOf(const eng::Handle<eng::GameObject>& cell) {
    eng::GameObject* o = cell.get();
    return o ? o->getComponent<Q5_H_BlockColor_ColorItemControler>() : nullptr;
}

const colourblock::Tuning& tuningNow() {
    static const colourblock::Tuning defaults;
    const auto* manager = Q5_H_BlockColor_GameManager::Instance;
    return manager ? manager->tuning : defaults;
}
}  // namespace

// y is the row the cell belongs to and showRow the row it is drawn at; they differ for a bar that
// starts below its place. Cells join childList in call order, and a failed spawn adds nothing.
eng::GameObject* Q5_H_BlockColor_BorderParentController::makeCell(int x, int y, int showRow,
                                                                  colourblock::ColorItemType type, int index,
                                                                  colourblock::ItemColor color, bool istra) {
    eng::GameObject* cell = colour_views::spawn(world(), colour_views::borderItemPre, &gameObject());
    if (!cell) return nullptr;
    cell->transform().setPosition(colour_views::PosOffSet(x, showRow));
    if (auto* item = cell->getComponent<Q5_H_BlockColor_ColorItemControler>()) {
        item->InitBorderGhost(x, y, istra, type, index, color);
        // The ghost draws over the board's cells it overlaps.
        if (auto* square = item->mSprite.get(); square && istra) square->sortingOrder = 1;
    }
    childList.push_back(cell->handle());
    return cell;
}

// The returned list is the member itself, so its contents change with the next build or
// ChangeNormal.
const std::vector<eng::Handle<eng::GameObject>>& Q5_H_BlockColor_BorderParentController::CreateDragBorder(
    int oriX, int oriY, const colourblock::Piece& piece, colourblock::ColorItemType type, bool istra) {
    colorItemArrayX = piece.w;
    colorItemArrayY = piece.h;
    colorItemArray.assign(piece.selectArray.size(), {});
    childList.clear();
    for (int j = 0; j < piece.h; ++j)
        for (int i = 0; i < piece.w; ++i) {
            const colourblock::PieceCell& c = piece.at(i, j);
            // Cells are made row by row but filed column by column: in a piece 2 wide and 3 high,
            // cell (1, 2) goes to slot 1 * 3 + 2 = 5. A failed spawn leaves its slot empty.
            if (eng::GameObject* cell =
                    makeCell(oriX + i, oriY + j, oriY + j, type, c.spriteIndex, c.color, istra))
                colorItemArray[static_cast<size_t>(i * piece.h + j)] = cell->handle();
        }
    return childList;
}

// Cells store their real row and are only drawn rowsBelow lower: with rowsBelow 1, a cell of row 0
// appears at row -1, ready to rise into place.
void Q5_H_BlockColor_BorderParentController::InitStanding(const colourblock::Board& shown,
                                                          const colourblock::Bar& bar, int rowsBelow) {
    barOrder = bar.order;
    colorItemArrayX = bar.w;
    colorItemArrayY = bar.h;
    colorItemArray.assign(static_cast<size_t>(bar.w * bar.h), {});
    childList.clear();
    // The bar's own walking order: a restored bar column by column, a placed or rising one row by row.
    for (int k = 0; k < bar.w * bar.h; ++k) {
        int i = 0, j = 0;
        bar.childList(k, i, j);
        const int x = bar.x + i, y = bar.y + j, joint = bar.joint(i, j);
        // Holes take no colour from the board, and the onBoard test comes before the lookup so
        // that no outside position is read.
        const colourblock::ItemColor color =
            joint != 0 && colourblock::onBoard(x, y) ? shown.at(x, y).color : colourblock::ItemColor::Empty;
        if (eng::GameObject* cell =
                makeCell(x, y, y - rowsBelow, colourblock::ColorItemType::BorderNormal, joint, color, false))
            colorItemArray[static_cast<size_t>(i * bar.h + j)] = cell->handle();
    }
}

void Q5_H_BlockColor_BorderParentController::Init(colourblock::BorderDirection borderDirection,
                                                  const colourblock::Board& shown,
                                                  const colourblock::Bar& bar) {
    mDirection = borderDirection;
    InitStanding(shown, bar, 1);
}

void Q5_H_BlockColor_BorderParentController::MoveWhole(int y, float /*time*/) {
    const float fill = tuningNow().FillTime;
    for (const auto& cell : childList)
        if (auto* item = itemOf(cell)) {
            item->mY = y;
            item->Move(item->mX, y, fill);
        }
}

// Moves only the cells that the manager has not registered; with no manager, that is all of them.
// The row is raised first, say from 3 to 4, and the slide then goes to the new row.
void Q5_H_BlockColor_BorderParentController::MoveOneRowWithEmpty() {
    const auto* manager = Q5_H_BlockColor_GameManager::Instance;
    for (const auto& cell : childList) {
        auto* item = itemOf(cell);
        if (!item || (manager && manager->isRegistered(*cell.get()))) continue;
        ++item->mY;
        item->Move(item->mX, item->mY, kHoleRiseTime);
    }
}

// All cells share one fall time worked out from the row count, so they land together. A cell at
// row 5 falling 2 rows is dropped to row 3, and its mY then becomes 3.
void Q5_H_BlockColor_BorderParentController::DropWholeWithArray(int rows) {
    const float time = colourblock::fallTime(tuningNow(), rows);
    for (const auto& cell : childList)
        if (auto* item = itemOf(cell)) {
            eng::killTweensOf(*cell.get());
            item->Drop(item->mX, item->mY - rows, time);
            item->mY -= rows;
        }
}

// Turns the filled cells into ordinary ones: they move up to this object's parent and swap the
// joined sprite for the plain colour one.
void Q5_H_BlockColor_BorderParentController::ChangeNormal() {
    eng::GameObject* board = gameObject().parent();
    for (const auto& cell : childList) {
        auto* item = itemOf(cell);
        if (!item) continue;
        // The board's free empty cells are the slots' own objects, so a hole is never the cell registered in
        // its slot: it goes.
        if (item->MSpriteIndex == 0) {
            world().destroy(cell.get());
            continue;
        }
        if (board) cell->transform().setParent(&board->transform());
        item->SetColor(item->mColor);
        item->mType = colourblock::ColorItemType::Normal;
    }
    // Emptied so that later moves of this object cannot touch cells that now belong to the board.
    childList.clear();
}

// Does not look for an existing entry: a bar added twice would rise two rows per call, so ask
// contains first.
void MoveOneRowDelegate::add(Q5_H_BlockColor_BorderParentController& bar) {
    handlers_.push_back(bar.handleAs<Q5_H_BlockColor_BorderParentController>());
}

void MoveOneRowDelegate::remove(const Q5_H_BlockColor_BorderParentController& bar) {
    // Destroyed bars are swept out in the same pass, as their handles no longer lead anywhere.
    std::erase_if(handlers_, [&](const auto& handler) { return handler.get() == &bar || !handler; });
}

bool MoveOneRowDelegate::contains(const Q5_H_BlockColor_BorderParentController& bar) const {
    return std::any_of(handlers_.begin(), handlers_.end(),
                       [&](const auto& handler) { return handler.get() == &bar; });
}

void MoveOneRowDelegate::operator()() const {
    // Runs over a copy, so a bar added or removed during the calls does not upset the loop.
    for (const auto& handler : std::vector(handlers_))
        if (auto* bar = handler.get()) bar->MoveOneRowWithEmpty();
}

// ---------------------------------------------------------------- the area savers

namespace {
bool savedNone(const std::string& text) {
    return text.empty() || text == "[]";
}
}  // namespace

void Q5_H_BlockColor_CenterAreaController::awake() {
    path = eng::dataFolder().string() + "/CenterAreaDatajson.txt";
}

void Q5_H_BlockColor_CenterAreaController::ObjectToJson(const colourblock::Board& board) {
    colorItemList = colourblock::boardRecords(board);
    eng::preferences().setString(colour_snapshot::kCenterArea, colourblock::recordsToJson(colorItemList));
}

// Has three outcomes: true with a board when one was read, true without one when nothing was
// saved, and false when the saved text could not be read. Callers must check the optional as well
// as the result.
bool Q5_H_BlockColor_CenterAreaController::JsonToObject(std::optional<colourblock::Board>& board) const {
    board.reset();
    const std::string text = eng::preferences().getString(colour_snapshot::kCenterArea);
    if (savedNone(text)) {
        eng::logInfo("中心区域文件获取失败");
        return true;
    }
    board = colourblock::boardFromJson(text);
    return board.has_value();  // the board's reader logged why not
}

void Q5_H_BlockColor_SelectAreaController::awake() {
    path = eng::dataFolder().string() + "/SelectAreaDatajson.txt";
}

// The count has its own key beside the records, and JsonToObject reads both, so the two must be
// written together.
void Q5_H_BlockColor_SelectAreaController::ObjectToJson(const colourblock::Tray& tray) {
    auto& prefs = eng::preferences();
    prefs.setInt(colour_snapshot::kSelectColorNum, tray.SelectColorNum);
    eng::logInfo("选择区域数量：", tray.SelectColorNum);
    colorParentList = colourblock::selectAreaRecords(tray);
    prefs.setString(colour_snapshot::kSelectArea, colourblock::recordsToJson(colorParentList));
}

// Reads into a separate tray, so a failure leaves the caller's tray untouched; on success only
// select and SelectColorNum are replaced. Missing text is just logged here, and trayFromJson
// decides whether the read succeeds.
bool Q5_H_BlockColor_SelectAreaController::JsonToObject(colourblock::Tray& tray) const {
    auto& prefs = eng::preferences();
    const std::string text = prefs.getString(colour_snapshot::kSelectArea);
    if (savedNone(text))
        eng::logInfo("选择区域文件获取失败");
    else
        eng::logInfo("选择区域文件:", text);
    colourblock::Tray read;
    if (!colourblock::trayFromJson(text, prefs.getInt(colour_snapshot::kSelectColorNum, 0), "", read))
        return false;
    tray.select = std::move(read.select);
    tray.SelectColorNum = read.SelectColorNum;
    return true;
}

void Q5_H_BlockColor_HolderController::start() {
    if (eng::GameObject* area = world().find("Game/HolderArea")) holderArea = area->handle();
}

void Q5_H_BlockColor_HolderController::ObjectToJson(const colourblock::Tray& tray) {
    colorParentList = colourblock::holderAreaRecords(tray);
    const std::string holderList = colourblock::recordsToJson(colorParentList);
    eng::logInfo("holderList:", holderList);
    eng::preferences().setString(colour_snapshot::kHolderArea, holderList);
}

// Replaces only hold, and only on success, so this and the select area's reader can fill the same
// tray in either order.
bool Q5_H_BlockColor_HolderController::JsonToObject(colourblock::Tray& tray) const {
    const std::string text = eng::preferences().getString(colour_snapshot::kHolderArea);
    if (savedNone(text))
        eng::logInfo("暂存区域文件获取失败");
    else
        eng::logInfo("暂存区域文件:", text);
    colourblock::Tray read;
    if (!colourblock::trayFromJson("", 0, text, read)) return false;
    tray.hold = std::move(read.hold);
    return true;
}
