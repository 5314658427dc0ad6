/*
 * Runs one colour-block game: it builds or restores the board and pieces, follows a held piece
 * with a ghost, and turns a release into a placed bar or a held piece. The rules live in board and
 * tray; the objects on screen are views found through colorItems, barViews_ and pieceViews_, which
 * must be kept in step with them. A drop is resolved on the board and saved at once, and
 * BeginMatch then plays the recorded steps, so the screen lags behind the data during a turn.
 * ready_ stays false until CreateOnStart has finished, which holds back both picking up and
 * saving.
 */
#include "colourblock/game_manager.h"

#include <algorithm>

#include "colourblock/colour_i18n.h"
#include "colourblock/colour_parts.h"
#include "colourblock/colour_snapshot.h"
#include "colourblock/colour_sound.h"
#include "colourblock/colour_views.h"
#include "colourblock/score_panel.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/sys/language.h"
#include "engine/sys/quit.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/sprite_renderer.h"
#include "platform/sdk_manager.h"

using namespace colourblock;

// Set in awake and cleared in onDestroy, so it is null outside the life of the scene's manager.
Q5_H_BlockColor_GameManager* Q5_H_BlockColor_GameManager::Instance = nullptr;

namespace {

// A null object gives an empty handle, so the result of a find can be passed in unchecked.
eng::Handle<eng::GameObject> handleOf(eng::GameObject* object) {
    return object ? object->handle() : eng::Handle<eng::GameObject>();
}

// Resolves the handle at the moment of the call; an empty handle is simply ignored.
void setActive(const eng::Handle<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.get()) o->setActive(active);
}

}  // namespace

void Q5_H_BlockColor_GameManager::awake() {
    Instance = this;
    VoskarSDKManager::GetInstance().showBanner();
}

void Q5_H_BlockColor_GameManager::onDestroy() {
    // Leaving the scene keeps the last settled game (a turn's result is the board already).
    if (ready_) SaveObjectToJson();
    // Cleared only while it still points here: if another manager has already run its awake, that
    // one stays registered.
    if (Instance == this) Instance = nullptr;
}

// Reads the number on the score panel, which can trail settledScore_ while a turn plays. Without a
// panel it gives 0.
int Q5_H_BlockColor_GameManager::currentScore() const {
    const auto* panel = scorePanel_.get();
    return panel ? panel->currentScore : 0;
}

// Looks up the scene's objects once and keeps them as handles, then leaves the real set-up to
// CreateOnStart.
void Q5_H_BlockColor_GameManager::start() {
    eng::GameObject& self = gameObject();
    colorCenterParent = handleOf(self.find("CenterPanel"));
    colorSelectParent = handleOf(self.find("SelectPanel"));
    ghostParent = handleOf(self.find("GhostParent"));
    holderAreaParent = handleOf(self.find("HolderArea"));
    holderSprite_ = handleOf(self.find("holderSprite"));
    mask_ = handleOf(self.find("Mask"));
    // The component type comes from what the target handle's get() returns, so one lambda serves
    // the three area classes. A missing object or component leaves the handle empty, and later
    // code tests for that.
    auto componentOf = [](const eng::Handle<eng::GameObject>& object, auto& handle) {
        using C = std::remove_pointer_t<decltype(handle.get())>;
        if (eng::GameObject* o = object.get())
            if (auto* c = o->getComponent<C>()) handle = c->template handleAs<C>();
    };
    componentOf(colorCenterParent, centerArea_);
    componentOf(colorSelectParent, selectArea_);
    componentOf(holderSprite_, holder_);
    effects_ = handleOf(self.find("Effects"));
    juChiObj_ = handleOf(self.find("JuChiObj"));
    juChi_ = handleOf(world().find("DangerEffect/JuChi"));
    deathX_ = handleOf(world().find("DangerEffect/DeathX"));
    lianJi_ = handleOf(world().find("Canvas2/LianJi/LianJIEffect"));
    newBest_ = handleOf(world().find("Canvas2/NewBestAnima/NewBestSkeletonAnimation"));
    resetPanel_ = handleOf(world().find("Canvas/BG/ResetPanel"));
    if (eng::GameObject* score = world().find("Canvas/BG/ScorePanel"))
        if (auto* panel = score->getComponent<Q5_H_BlockColor_ScorePanel>())
            scorePanel_ = panel->handleAs<Q5_H_BlockColor_ScorePanel>();
    // The parent of each effect is switched off, not the effect object itself, so showing one
    // again means activating its parent.
    for (const auto* effect : {&lianJi_, &newBest_})
        if (eng::GameObject* o = effect->get())
            if (eng::GameObject* holder = o->parent()) holder->setActive(false);
    setActive(juChi_, false);
    setActive(resetPanel_, false);
    if (!colorCenterParent || !colorSelectParent || !holderAreaParent || !scorePanel_)
        eng::logError("colour-block scene is missing its board, select area, hold slot or score panel");

    // Gives the manager a board with the current tuning for the second before CreateOnStart
    // replaces it.
    board = Board(tuning);
    daDianIndex = eng::preferences().getInt(colour_snapshot::kPlayIndex, 1);
    VoskarSDKManager::GetInstance().DotGameStart(kGameName, daDianIndex);
    // A substring test, so a name such as "ChineseSimplified" also selects "zh"; every other name
    // gives "en".
    language = eng::systemLanguage().find("Chinese") != std::string::npos ? "zh" : "en";
    JuChiUp();
    invoke([this] { CreateOnStart(); }, 1.0f);
}

// Restores the saved game or starts a new one. The slots come first, then the data, then the views
// made from that data, and the save comes last.
void Q5_H_BlockColor_GameManager::CreateOnStart() {
    CreateAllEmpty();
    // Board, select area, hold slot; a snapshot that does not read back whole is dropped as a whole.
    std::optional<Board> restoredBoard;
    Tray restoredTray;
    auto* center = centerArea_.get();
    auto* select = selectArea_.get();
    auto* holder = holder_.get();
    // The checks stop at the first failure, and the select area and hold slot read into the same
    // tray. A failure can therefore leave a filled board beside a half-filled tray, which is why
    // both are reset below.
    if (!center || !select || !holder || !center->JsonToObject(restoredBoard) ||
        !select->JsonToObject(restoredTray) || !holder->JsonToObject(restoredTray)) {
        restoredBoard.reset();
        restoredTray = Tray{};
    }
    // An empty select area is refilled whether or not a piece waits in the hold slot: the held piece alone
    // would leave nothing to place once it is used, and no refill would ever come.
    const bool selectEmpty = restoredTray.SelectColorNum <= 0;
    tray = std::move(restoredTray);
    // The presence of a board decides between resuming and starting anew, not the success of the
    // reads: reads that succeed but yield no board still start a new game.
    const bool restored = restoredBoard.has_value();
    if (restoredBoard) {
        board = std::move(*restoredBoard);
    } else {
        board = Board(tuning);
        board.CreateInit(eng::random());
        Q5_H_BlockColor_MusicManager::play("new_floor");
    }
    if (selectEmpty) {
        tray.SelectColorNum = 0;
        tray.CreateSelectBorder(currentScore(), eng::random());
    }
    // Has to be set before the save below, because that save writes settledScore_ as the score of
    // the game.
    settledScore_ = currentScore();
    buildBoardViews(!restored);
    buildPieceViews();
    showDanger(board, true);
    // Must precede the save: SaveObjectToJson returns at once while ready_ is false.
    ready_ = true;
    SaveObjectToJson();  // a new game, or one that replaced a damaged snapshot, is the saved one from now on
}

// Builds the invisible-to-the-rules layer of empty slots that hoverAt tests the pointer against.
// The "Slots" parent is made once and reused; its children are rebuilt on each call.
void Q5_H_BlockColor_GameManager::CreateAllEmpty() {
    if (!slots_) {
        slots_ = handleOf(world().createObject("Slots", &gameObject()));
        slots_.get()->setLayer(colour_views::kWorldLayer);
    }
    eng::GameObject* slots = slots_.get();
    // Loops over a copy of the child list, since destroying a child at once alters the list being
    // walked.
    for (const auto& child : std::vector(slots->children())) world().destroyImmediate(child.get());
    // Rows -1 and -2 under the board take hovers too, so a piece can be aimed at the bottom rows.
    auto make = [&](int x, int y) {
        eng::GameObject* cell = colour_views::spawn(world(), colour_views::emptyItemPre, slots);
        if (!cell) return;
        cell->transform().setPosition(colour_views::PosOffSet(x, y));
        if (auto* item = cell->getComponent<Q5_H_BlockColor_ColorItemControler>())
            item->Init(x, y, ColorItemType::Empty);
    };
    for (int y = 0; y < yRow; ++y)
        for (int x = 0; x < xColumn; ++x) make(x, y);
    for (int y : {-1, -2})
        for (int x = 0; x < xColumn; ++x) make(x, y);
}

// Views are stored column by column: cell (2, 3) is at index 2 * yRow + 3. Off the board the
// result is null, as it is for a cell with no view.
eng::GameObject* Q5_H_BlockColor_GameManager::viewAt(int x, int y) const {
    if (!onBoard(x, y)) return nullptr;
    return colorItems[static_cast<size_t>(x * yRow + y)].get();
}

// Registers the view and writes its position into its item, keeping the type, so that grid and
// item agree as isRegistered expects. A null view empties the entry. The view that stood there
// before is not destroyed; that is up to the caller.
void Q5_H_BlockColor_GameManager::setView(int x, int y, eng::GameObject* view) {
    if (!onBoard(x, y)) return;
    colorItems[static_cast<size_t>(x * yRow + y)] = handleOf(view);
    if (view)
        if (auto* item = view->getComponent<Q5_H_BlockColor_ColorItemControler>())
            item->Init(x, y, item->mType);
}

// True only if the grid entry at the cell's own coordinates points back to it. A bar's hole fails
// this test, and so does a view whose place another one has taken.
bool Q5_H_BlockColor_GameManager::isRegistered(const eng::GameObject& cell) const {
    const auto* item = cell.getComponent<Q5_H_BlockColor_ColorItemControler>();
    return item && viewAt(item->mX, item->mY) == &cell;
}

// Drops all references before destroying the objects, so none of the lists is left holding a view
// on its way out.
void Q5_H_BlockColor_GameManager::clearBoardViews() {
    // Every object under the board parent goes: single cells, bars with their cells, emptied bars.
    for (auto& view : colorItems) view = {};
    MoveOneRowDel.clear();
    barViews_.clear();
    if (eng::GameObject* parent = colorCenterParent.get())
        for (const auto& child : std::vector(parent->children())) world().destroy(child.get());
}

// Matches a view to its rules bar by order number, the link between the two. Entries whose view
// has gone are skipped.
Q5_H_BlockColor_BorderParentController* Q5_H_BlockColor_GameManager::barView(std::uint32_t order) const {
    for (const auto& bar : barViews_)
        if (auto* b = bar.get(); b && b->barOrder == order) return b;
    return nullptr;
}

// Returns a bar that is not yet registered anywhere: the caller gives it its cells and order and
// adds it to barViews_. Null means that the parent, the template or the bar component is missing.
Q5_H_BlockColor_BorderParentController* Q5_H_BlockColor_GameManager::spawnBar() {
    eng::GameObject* parent = colorCenterParent.get();
    eng::GameObject* object =
        parent ? colour_views::spawn(world(), colour_views::TypeDic(ColorItemType::BorderNormal), parent)
               : nullptr;
    auto* bar = object ? object->getComponent<Q5_H_BlockColor_BorderParentController>() : nullptr;
    if (object && !bar) {
        eng::logError("colour-block bar template has no bar component");
        world().destroy(object);
    }
    return bar;
}

// Enters a standing bar's cells into the grid at the coordinates their items already carry, so the
// bar must be initialised first.
void Q5_H_BlockColor_GameManager::adoptBar(Q5_H_BlockColor_BorderParentController& bar) {
    for (const auto& cell : bar.childList) {
        auto* item = cell ? cell->getComponent<Q5_H_BlockColor_ColorItemControler>() : nullptr;
        if (!item || item->mType == ColorItemType::Empty) continue;  // a hole: the grid does not hold it
        // A different view on the same place is destroyed before its entry is overwritten, or it
        // would stay on screen with nothing pointing to it. The comparison spares a cell that is
        // already registered there.
        if (eng::GameObject* before = viewAt(item->mX, item->mY); before && before != cell.get())
            world().destroy(before);
        setView(item->mX, item->mY, cell.get());
    }
    barViews_.push_back(bar.handleAs<Q5_H_BlockColor_BorderParentController>());
}

// Makes the bar views match the living bars of the given board in two passes: views of bars no
// longer alive are released first, then living bars without a view get one.
void Q5_H_BlockColor_GameManager::syncBars(const Board& shown) {
    auto live = [&](std::uint32_t order) {
        return std::any_of(shown.bars().begin(), shown.bars().end(),
                           [&](const Bar& bar) { return bar.alive && bar.order == order; });
    };
    std::erase_if(barViews_, [&](const eng::Handle<Q5_H_BlockColor_BorderParentController>& handle) {
        auto* bar = handle.get();
        if (!bar) return true;
        if (live(bar->barOrder)) return false;
        // A bar that has ended is taken off the row-rise list before it is changed to normal, so
        // the next rise does not move it as a bar.
        MoveOneRowDel.remove(*bar);
        bar->ChangeNormal();
        return true;
    });
    // Placing and the rise make their bars' objects; a bar shown nowhere yet is made where it stands.
    for (const Bar& bar : shown.bars())
        if (bar.alive && !barView(bar.order))
            if (auto* view = spawnBar()) {
                view->InitStanding(shown, bar);
                adoptBar(*view);
                MoveOneRowDel.add(*view);
            }
}

// Rebuilds every view on the board from the rules. With rising set, each object starts one row low
// and glides up; otherwise it appears in place.
void Q5_H_BlockColor_GameManager::buildBoardViews(bool rising) {
    clearBoardViews();
    eng::GameObject* parent = colorCenterParent.get();
    if (!parent) return;
    // The board's objects in the order they were made, as its saved text lists them: single cells, and bars
    // with their cells. New start rows rise into place from under the board.
    struct Entry {
        std::uint32_t order;
        int x, y;
        const Bar* bar;
    };
    std::vector<Entry> entries;
    // Only cells outside any bar (bar < 0) are listed here; the others are drawn by their bar's
    // entry, and listing them too would draw them twice.
    for (int x = 0; x < xColumn; ++x)
        for (int y = 0; y < yRow; ++y)
            if (const Cell& cell = board.at(x, y); !cell.empty() && cell.bar < 0)
                entries.push_back({cell.order, x, y, nullptr});
    for (const Bar& bar : board.bars())
        if (bar.alive) entries.push_back({bar.order, 0, 0, &bar});
    // The sort is stable, so entries with equal order keep the sequence in which they were
    // collected.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    // For a rising start, a cell of row 0 is drawn at row -1 and tweened up to row 0 over twice
    // FillTime.
    const int rowsBelow = rising ? 1 : 0;
    auto riseIntoPlace = [&](eng::GameObject& view, int x, int y) {
        if (rising)
            eng::tweenMove(view.handle(), colour_views::PosOffSet(x, y), tuning.FillTime * 2)
                .setEase(eng::Ease::OutQuad);
    };
    for (const Entry& e : entries) {
        if (!e.bar) {
            eng::GameObject* view =
                colour_views::makeCellView(world(), *parent, board.at(e.x, e.y), e.x, e.y, e.y - rowsBelow);
            // The grid holds the final row from the start, even while the picture is still on its
            // way up.
            setView(e.x, e.y, view);
            if (view) riseIntoPlace(*view, e.x, e.y);
            continue;
        }
        auto* bar = spawnBar();
        if (!bar) continue;
        bar->InitStanding(board, *e.bar, rowsBelow);
        adoptBar(*bar);
        // A restored bar follows the rise with its holes; the start rows are rising bars.
        if (!rising) MoveOneRowDel.add(*bar);
        // Walks the bar's whole child list, holes included, so the holes rise along with the
        // coloured cells and the box keeps its shape.
        for (const auto& cell : bar->childList)
            if (auto* item = cell ? cell->getComponent<Q5_H_BlockColor_ColorItemControler>() : nullptr)
                riseIntoPlace(*cell.get(), item->mX, item->mY);
    }
}

// Brings the views in line with the board passed in, which need not be the member board: while a
// turn plays, that one already holds the result. Views are destroyed, redrawn or created cell by
// cell.
void Q5_H_BlockColor_GameManager::reskinAll(const Board& shown) {
    // Bars go first, so the cells of a newly made bar are already in the grid. Otherwise the loop
    // would find those places without a view and fill them with single cells.
    syncBars(shown);
    for (int x = 0; x < xColumn; ++x)
        for (int y = 0; y < yRow; ++y) {
            eng::GameObject* view = viewAt(x, y);
            const Cell& cell = shown.at(x, y);
            if (view && cell.empty()) {
                world().destroy(view);
                setView(x, y, nullptr);
            } else if (view) {
                colour_views::reskin(*view, cell);
            } else if (!cell.empty() && colorCenterParent) {
                setView(x, y, colour_views::makeCellView(world(), *colorCenterParent.get(), cell, x, y, y));
            }
        }
}

// Goes through the select slots and, as the last index, the hold slot. It can be called after any
// change to the tray: emptied slots lose their view, and new pieces get one.
void Q5_H_BlockColor_GameManager::buildPieceViews() {
    for (int k = 0; k <= kHoldSlot; ++k) {
        auto& view = pieceViews_[static_cast<size_t>(k)];
        const Piece* piece = tray.piece(k);
        if (!piece) {
            if (eng::GameObject* o = view.get()) world().destroy(o);
            view = {};
            continue;
        }
        // A view that exists is kept without comparing it to the piece. Code that takes or moves a
        // piece must therefore clear its entry first, or a refill would go on showing the old
        // piece.
        if (view) continue;
        const bool held = k == kHoldSlot;
        eng::GameObject* parent = held ? holderAreaParent.get() : colorSelectParent.get();
        if (!parent) continue;
        // Select slots are 1.1 apart starting at -1.9, so slot 0 stands at x = -1.9 and slot 1 at
        // -0.8; the hold slot has its own fixed place at 1.9.
        eng::Vec3 place = held ? eng::Vec3{1.9f, -3.79f, 0} : eng::Vec3{k * 1.1f - 1.9f, -3.79f, 0};
        eng::GameObject* object = colour_views::makePiece(world(), *parent, *piece, k, place);
        if (!object) continue;
        view = object->handle();
        // Starts small so that the tween can pop the piece up to its resting scale.
        object->transform().setLocalScale({0.2f, 0.2f, 1});
        eng::tweenScale(object->handle(), colour_views::kRestScale, 0.25f).setEase(eng::Ease::OutBack);
    }
}

// ---------------------------------------------------------------- holding and the ghost

void Q5_H_BlockColor_GameManager::pickUp(Q5_H_BlockColor_BorderParentController& piece) {
    // Nothing can be picked up while a panel is open or before CreateOnStart has filled the tray.
    if (IsOpenPanel || !ready_) return;
    isSelect = true;
    heldSource_ = piece.source;
    selectItem = piece.handleAs<Q5_H_BlockColor_BorderParentController>();
    // A freshly made piece may still be growing to its resting scale; left running, that tween
    // would keep changing the scale of the piece in hand.
    eng::killTweensOf(piece.gameObject());
    piece.SetChildSpriteLayer(3);
}

// Updates the ghost and the hold slot's highlight for the current pointer place. It leaves its
// answer in canPut and canHolder, which release reads.
void Q5_H_BlockColor_GameManager::hoverAt(eng::Vec3 pointer) {
    if (!isSelect) return;
    const int layer = world().layerFromName("ColorItem");
    bool overCell = false;
    for (eng::Collider2D* collider :
         eng::physics2d::overlapPointAll(world(), {pointer.x, pointer.y}, 1 << layer)) {
        auto* item = collider->gameObject().getComponent<Q5_H_BlockColor_ColorItemControler>();
        if (!item) continue;
        // Tells which half of the cell the pointer is in: with the cell's centre at 0.55 and the
        // pointer at 0.40 the difference is 0.15, so the side is Left. A pointer exactly on the
        // centre also counts as Left.
        selectToCenterDir =
            collider->transform().position().x - pointer.x >= 0 ? ItemDirection::Left : ItemDirection::Right;
        // The row is passed raised by 2 and lowered again when the aim is computed, so the slots
        // at rows -2 and -1 arrive as 0 and 1.
        CreateGhostByArray(item->mX, item->mY + 2);
        overCell = true;
        break;
    }
    if (!overCell) {
        eng::GameObject* mask = mask_.get();
        // Between cells but still inside the mask area the last ghost stays; it goes only when the
        // pointer leaves that area or when there is none.
        auto* area = mask ? mask->getComponent<eng::Collider2D>() : nullptr;
        if (!area || !area->overlapPoint({pointer.x, pointer.y})) cancelGhost();
    }
    bool overHold = false;
    if (eng::GameObject* hold = holderSprite_.get())
        if (auto* area = hold->getComponent<eng::Collider2D>())
            overHold = area->overlapPoint({pointer.x, pointer.y});
    // The hold slot takes a piece while its area holds none.
    const auto* holder = holder_.get();
    const eng::GameObject* area = holder ? holder->holderArea.get() : nullptr;
    canHolder = overHold && isSelect && (!area || area->children().empty()) && tray.canHold(heldSource_);
    if (eng::GameObject* hold = holderSprite_.get())
        if (eng::GameObject* on = hold->find("on")) on->setActive(canHolder);
}

// Clears the handle, the cell list and the landing row together, since a drop relies on all three
// describing the same ghost.
void Q5_H_BlockColor_GameManager::destroyGhost() {
    if (eng::GameObject* ghost = ghostColor.get()) world().destroy(ghost);
    ghostColor = {};
    ghostChildList.clear();
    ghostRow_.reset();
}

void Q5_H_BlockColor_GameManager::cancelGhost() {
    canPut = false;
    destroyGhost();
    // No slot has column -1, so the next hover cannot match the remembered aim and works the ghost
    // out afresh.
    currentSelectX = -1;
}

void Q5_H_BlockColor_GameManager::CreateGhostByArray(int xCurrent, int yRowMax) {
    if (onMatch || !isSelect) return;
    // Hovers arrive repeatedly over one cell; the ghost is rebuilt only when column, row or side
    // changes. An aim that gave no ghost is tried again each time.
    if (xCurrent == currentSelectX && yRowMax == currentSelectY && hasGhost() &&
        selectToCenterDir == currentSelectToCenterDir)
        return;
    const Piece* piece = tray.piece(heldSource_);
    if (!piece) return;
    const Aim aim = aimFor(piece->w, piece->h, xCurrent, yRowMax - 2, selectToCenterDir);
    selectX = aim.selectX;
    selectY = aim.selectY;
    // An empty result means the piece cannot land from this aim: the old ghost goes, no new one is
    // made and canPut becomes false.
    const std::optional<int> landing = colourblock::ghostRow(board, *piece, aim);
    destroyGhost();
    eng::GameObject* ghost =
        landing && ghostParent
            ? colour_views::spawn(world(), colour_views::TypeDic(ColorItemType::BorderNormal),
                                  ghostParent.get())
            : nullptr;
    if (ghost) {
        ghostColor = ghost->handle();
        if (auto* bar = ghost->getComponent<Q5_H_BlockColor_BorderParentController>()) {
            ghostChildList =
                bar->CreateDragBorder(selectX, *landing, *piece, ColorItemType::BorderNormal, true);
            ghostRow_ = landing;
        }
    }
    canPut = hasGhost();
    currentSelectX = xCurrent;
    currentSelectY = yRowMax;
    currentSelectToCenterDir = selectToCenterDir;
}

// Ends the holding state whatever became of the piece, and switches off the hold slot's highlight.
void Q5_H_BlockColor_GameManager::resetHeld() {
    isSelect = false;
    heldSource_ = -1;
    selectItem = {};
    canHolder = false;
    if (eng::GameObject* hold = holderSprite_.get())
        if (eng::GameObject* on = hold->find("on")) on->setActive(false);
    cancelGhost();
}

bool Q5_H_BlockColor_GameManager::release() {
    if (IsOpenPanel) return true;
    bool used = false;
    // A valid ghost takes precedence over the hold slot. The result tells the caller whether the
    // piece was used up or stored.
    if (canPut && hasGhost() && !onMatch) {
        SelectColorDropWithArray();
        used = true;
    } else if (canHolder) {
        used = SetItemHolder();
    }
    // Has to come last, because both the drop and the move to the hold slot still read
    // heldSource_, and the drop needs the ghost.
    resetHeld();
    return used;
}

bool Q5_H_BlockColor_GameManager::SetItemHolder() {
    const int source = heldSource_;
    eng::GameObject* object = pieceViews_[static_cast<size_t>(source)].get();
    // The tray move is the last condition, so the rules change only once the view and its new
    // parent are known to exist.
    if (!object || !holderAreaParent || !tray.moveToHold(source, currentScore(), eng::random())) return false;
    object->transform().setParent(&holderAreaParent.get()->transform());
    object->transform().setPosition({1.9f, -3.79f, -1});
    object->transform().setLocalScale({colour_views::kRestScale, colour_views::kRestScale, 1});
    if (auto* controller = object->getComponent<Q5_H_BlockColor_BorderParentController>()) {
        controller->ResetChildSpriteLayer();
        controller->inHolder = true;
        controller->source = kHoldSlot;
        // The home place is read after the new parent and position are set, so it is the one in
        // the hold slot.
        controller->oriPos = object->transform().localPosition();
    }
    // The same object becomes the hold slot's view, and its old entry is emptied before
    // buildPieceViews runs. With the entry still set, that call would destroy the moved piece or
    // skip a new one in its slot.
    pieceViews_[kHoldSlot] = object->handle();
    pieceViews_[static_cast<size_t>(source)] = {};
    canHolder = false;
    buildPieceViews();
    return true;
}

// Commits the drop: the rules are settled first, from placement to stored score, and only then do
// the visible cells start to fall.
void Q5_H_BlockColor_GameManager::SelectColorDropWithArray() {
    if (!hasGhost() || !ghostRow_) return;
    const Piece* held = tray.piece(heldSource_);
    if (!held) return;
    // A copy, because tray.take below empties the slot that the pointer refers to while the
    // piece's shape is still needed for the bar.
    const Piece piece = *held;
    const int landing = *ghostRow_;
    const int source = heldSource_;
    ++matchIndex;
    canPut = false;
    onMatch = true;
    const int score = currentScore();
    // Placing precedes taking the piece from the tray, so a refused placement leaves the tray as
    // it was.
    std::vector<Slot> placed = board.place(piece, selectX, landing);
    if (placed.empty()) {  // the ghost always fits; kept for safety
        onMatch = false;
        return;
    }
    tray.take(source, score, eng::random());
    if (eng::GameObject* o = pieceViews_[static_cast<size_t>(source)].get()) world().destroy(o);
    pieceViews_[static_cast<size_t>(source)] = {};

    // The piece's cells stand where it was aimed, as a new bar of the board, and fall onto the ghost's cells
    // box place by box place; the first to land starts the turn.
    const float fall = fallTime(tuning, selectY - landing);
    // The ghost's cell places are copied out now, since destroyGhost clears its list before the
    // cells are sent falling.
    std::vector<Slot> targets;
    for (const auto& cell : ghostChildList)
        if (auto* item = cell ? cell->getComponent<Q5_H_BlockColor_ColorItemControler>() : nullptr)
            targets.push_back({item->mX, item->mY});
    selectToCenterList.clear();
    Q5_H_BlockColor_BorderParentController* bar = spawnBar();
    if (bar) {
        // Has to be read before resolveTurn, which works on the same board and may change its list
        // of bars.
        bar->barOrder = board.bars().back().order;  // the bar place() just added
        bar->CreateDragBorder(selectX, selectY, piece, ColorItemType::BorderNormal, false);
        selectToCenterList = bar->childList;
        MoveOneRowDel.add(*bar);
    }
    destroyGhost();

    pendingSteps_.clear();
    // The whole turn is worked out here: board holds the outcome from now on, and pendingSteps_
    // keeps the stages for playTurn to show.
    pendingReport_ = resolveTurn(board, placed, eng::random(), &pendingSteps_);
    const TurnReport& report = pendingReport_;
    // Adds the turn's points to the score read before it, without waiting for the panel to catch
    // up.
    settledScore_ = score + report.points;
    gameOverPending_ = report.gameOver;
    // The best score and the settled (or finished) game are stored before the turn plays out.
    if (settledScore_ > eng::preferences().getInt(colour_snapshot::kTopScore, 0))
        eng::preferences().setInt(colour_snapshot::kTopScore, settledScore_);
    if (report.gameOver) {
        colour_snapshot::saveFinished(0);
    } else {
        saveAreas(settledScore_);
    }
    buildPieceViews();
    int falling = 0;
    if (bar) {
        for (size_t k = 0; k < bar->childList.size(); ++k) {
            eng::GameObject* cell = bar->childList[k].get();
            auto* item = cell ? cell->getComponent<Q5_H_BlockColor_ColorItemControler>() : nullptr;
            if (!item) continue;
            // Cells pair up with the ghost's by index. If the ghost had fewer, the row is computed
            // instead: aimed at row 6 and landing at 2, a cell in row 7 falls 4 rows to row 3.
            const Slot target =
                k < targets.size() ? targets[k] : Slot{item->mX, item->mY - (selectY - landing)};
            // A shape cell takes its slot; a hole lies over whatever is there.
            if (item->mType != ColorItemType::Empty) setView(target.x, target.y, cell);
            item->mX = target.x;
            item->mY = target.y;
            item->SelectBorderDrop(target.x, target.y, fall);
            ++falling;
        }
        barViews_.push_back(bar->handleAs<Q5_H_BlockColor_BorderParentController>());
    }
    if (falling == 0) BeginMatch();  // nothing to land: the turn starts at once
}

// Starts the turn once per drop, however often it is called. After the third drop matchIndex is 3
// and currentMatchIndex 2: the first call raises it to 3 and plays the turn, and later calls
// return at the top.
void Q5_H_BlockColor_GameManager::BeginMatch() {
    if (currentMatchIndex >= matchIndex) return;
    ++currentMatchIndex;
    eng::logInfo("开始匹配");
    startRoutine(playTurn(std::move(pendingSteps_), pendingReport_));
    // A vector that has been moved from has no guaranteed content, so it is emptied explicitly for
    // the next drop.
    pendingSteps_.clear();
}

void Q5_H_BlockColor_GameManager::SaveObjectToJson() {
    // Leaving during the first second must not overwrite the stored game with a board that has not
    // been restored yet.
    if (!ready_) return;
    if (gameOverPending_ || !tray.isCreateSelect)
        colour_snapshot::saveFinished(0);
    else
        saveAreas(settledScore_);
}

// Writes board, select area, hold slot and score as one set. They are read back together, so the
// score passed in must belong to the present state of board and tray.
void Q5_H_BlockColor_GameManager::saveAreas(int score) {
    if (auto* center = centerArea_.get()) center->ObjectToJson(board);
    if (auto* select = selectArea_.get()) select->ObjectToJson(tray);
    if (auto* holder = holder_.get()) holder->ObjectToJson(tray);
    eng::preferences().setInt(colour_snapshot::kCurrentScore, score);
}

void Q5_H_BlockColor_GameManager::Quit() {
    eng::requestQuit();
}
