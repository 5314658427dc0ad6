// The launcher, aiming and firing of the board's controller.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/owned_call.h"
#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "numbermerge/board_game.h"
#include "numbermerge/board_touch.h"
#include "numbermerge/merge_board_config.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/merge_keys.h"
#include "numbermerge/merge_sound.h"
#include "numbermerge/piece_views.h"
#include "numbermerge/rules/piece_style.h"
#include "numbermerge/rules/rewards.h"
#include "numbermerge/template_cache.h"

namespace {

// Hands out the one shared storage object. In this file it keeps the swap-card count and the
// numbers for the first deal.
VoskarSDK_StorageMgr& store() {
    return VoskarSDK_StorageMgr::GetInstance();
}

}  // namespace

// Puts the launcher's values on its two cards and slides the main one in. The values must already
// be in launcher_, since nothing is drawn or chosen here.
void Q5_3_2048_3_Game1::dealCards(bool first) {
    auto makeCard = [](eng::Handle<eng::GameObject>& card, eng::Handle<eng::GameObject>& holder) {
        // A card that exists is kept and just redrawn, so later shots reuse the same two objects.
        // Without its holder or the template, the handle stays empty and the steps below pass over
        // it.
        if (card || !holder) return;
        eng::GameObject* made = Q5_3_2048_3_GameManager::GetInstance().getTemplateByName(
            "Prefabs", "Q5_3_2048_3_PieceShow", holder.get());
        if (!made) return;
        made->transform().setSiblingIndex(10);
        card = made->handle();
    };
    makeCard(mainFireNode_, firePanlNode_);
    makeCard(secondFireNode_, firePanlNode1_);
    drawLauncherCards();
    if (mainFireNode_ && firePanlNode_) {
        // The previous shot moved this card up and out of the holder, so it is put back one holder
        // height below and slid up. In a holder 100 high it starts at y -100 and reaches 0 after
        // 0.2 seconds.
        const float h = firePanlNode_->transform().size().y;
        mainFireNode_->transform().setLocalPosition({0, -h, 0});
        eng::tweenLocalMoveY(mainFireNode_, 0, 0.2f);
    }
    if (first && secondFireNode_) secondFireNode_->transform().setLocalPosition({0, 0, 0});
}

// Sizes each card from its holder, 8 units smaller both ways: a holder of 100 by 100 gives a card
// of 92 by 92.
void Q5_3_2048_3_Game1::drawLauncherCards() {
    auto draw = [](eng::Handle<eng::GameObject>& card, eng::Handle<eng::GameObject>& holder,
                   merge::Card value) {
        if (!card || !holder) return;
        const eng::Vec2 size = holder->transform().size();
        if (auto* show = card->getComponent<Q5_3_2048_3_PieceShow>()) {
            show->initInfo(value.value, size.x - 8, size.y - 8, false);
            show->showCoin(value.coin);
        }
    };
    draw(mainFireNode_, firePanlNode_, launcher_.current);
    draw(secondFireNode_, firePanlNode1_, launcher_.next);
}

// Advances the launcher by one card. An empty mainFireNode_ marks the first deal of the scene,
// which takes its numbers from storage; otherwise launcher_.refill moves the queue on.
void Q5_3_2048_3_Game1::_createOneShooter() {
    if (!mainFireNode_) {
        int current = 0, next = 0;
        // The flag set by startFresh is used up here. Left set, it would make the next load of the
        // scene skip the saved board and start over.
        if (store().GetBool(merge_keys::AgainGame, false, false)) {
            store().SetBool(merge_keys::AgainGame, false, false);
            current = store().GetInt(merge_keys::StartNum, 2, false);
            next = launcher_.drawValue(dealRandom());
        } else {
            // A continued game gets back the two cards that were in the launcher at the last save,
            // with 2 for a number that was not stored.
            current = store().GetInt(merge_keys::MainTypeNum, 2, false);
            next = store().GetInt(merge_keys::SecondTypeNum, 2, false);
        }
        // Stored numbers are checked before use: one whose log2Exact is below 1 is replaced by 2,
        // so a damaged entry can't become a card.
        if (merge::log2Exact(current) < 1) current = 2;
        if (merge::log2Exact(next) < 1) next = 2;
        launcher_.firstFill(current, next);
        dealCards(true);
        countIsChangeCard();
        return;
    }
    launcher_.refill(dealRandom());
    dealCards(false);
}

// The text "null", not an empty string, means that no tool is selected. The touch handlers below
// compare with the same text.
bool Q5_3_2048_3_Game1::aimEnabled() const {
    return !gameLose && useToolIndex == "null";
}

// Ends the opening state once; later calls return at the first test until start() sets firstClick
// again. It lifts the fading of a restored board and stops the label's pulse, which loops without
// end until it is killed by its id.
void Q5_3_2048_3_Game1::onFirstTouch() {
    if (!firstClick) return;
    firstClick = false;
    if (auto* group = mapNode_ ? mapNode_->getComponent<eng::CanvasGroup>() : nullptr) group->alpha = 1;
    eng::killTweens("tipLable");
    merge_view::setActive(gameObject(), "gameAreaNode/tipLable", false);
}

void Q5_3_2048_3_Game1::hidePieceTip() {
    if (tipTemplate_) tipTemplate_->setActive(false);
}

void Q5_3_2048_3_Game1::_showPieceTip(int column) {
    if (!tipTemplate_) return;
    // A full column gets no preview, although a card equal to its bottom piece may still be fired
    // there.
    const int row = board_.firstEmptyRow(column);
    if (row < 0) {
        hidePieceTip();
        return;
    }
    tipTemplate_->setActive(true);
    tipTemplate_->transform().setLocalPosition(cellPos(row, column));
    if (auto* show = tipTemplate_->getComponent<Q5_3_2048_3_PieceShow>())
        show->initInfo(launcher_.current.value, 0, 0, true);
}

// Handles a shot or a tool pick, depending on useToolIndex. For a tool, the column only has to
// pass the range check; the target is the cell in chooseRowIndex and chooseColIndex.
void Q5_3_2048_3_Game1::firePiece(int column) {
    hidePieceTip();
    if (column < 0 || column >= merge::kCols || !canFire) return;
    if (useToolIndex == "null") {
        // Firing is locked before the shot is prepared, so a second release can't start another
        // while this one flies. _setPieceTemplatePos unlocks it again where it turns the shot
        // down.
        canFire = false;
        // Clears the previous landing cell; _pieceMoveToEnd fills in the new one.
        fireIndex = merge::CellPos{-1, -1};
        _setPieceTemplatePos(column);
        return;
    }
    merge_view::setActive(gameObject(), "gameAreaNode/toolTipNode/closeNode", false);
    const merge::CellPos cell{chooseRowIndex, chooseColIndex};
    if (!merge::onBoard(cell.row, cell.col) || !board_.at(cell).occupied()) return;
    if (useToolIndex == "chuizi") {
        canFire = false;
        isToolClick = true;
        _toolAction(1);
    } else if (useToolIndex == "jiaohuan") {
        // The swap collects two different cells. Picking the same piece twice is ignored, as is a
        // third pick while the swap is pending.
        if (changePieceArr.size() >= 2 ||
            std::find(changePieceArr.begin(), changePieceArr.end(), cell) != changePieceArr.end())
            return;
        isToolClick = true;
        if (auto* piece = pieceAt(cell)) piece->showChooseKuang(true);
        changePieceArr.push_back(cell);
        // The second pick locks firing at once but waits half a second before the swap, which
        // leaves its frame on screen for that time.
        if (changePieceArr.size() == 2) {
            canFire = false;
            once(0.5f, [this] { _toolAction(2); });
        }
    }
}

// Decides whether the column can take the card, then creates the flying piece. With a card of 4, a
// full column ending in 8 refuses it; with a card of 8 the shot goes ahead, provided the overflow
// cell is free.
void Q5_3_2048_3_Game1::_setPieceTemplatePos(int column) {
    const merge::Cell& bottom = board_.at(merge::kRows - 1, column);
    const bool overflowTaken = board_.at(merge::kOverflowRow, column).occupied();
    if (bottom.occupied() && (bottom.value != launcher_.current.value || overflowTaken)) {
        // A full column of another value, or one whose overflow cell still holds a piece that did not
        // merge: the card stays, and so does a swap card.
        canFire = true;
        return;
    }
    int cards = store().GetInt(merge_keys::ChangeCardNum, 0, false);
    // The launcher decides whether this shot costs a swap card. The count is lowered before it is
    // stored, so 3 becomes 2 both in storage and on the badges.
    if (launcher_.shotSpendsCard(cards)) {
        store().SetInt(merge_keys::ChangeCardNum, --cards, false);
        refreshCardBadges();
    }
    Q5_3_2048_3_AudioManager::playSound("fashe");
    eng::GameObject* view = takePiece();
    if (!view) {
        canFire = true;
        return;
    }
    eng::Vec3 start = cellPos(8, column);
    start.y -= Q5_3_2048_3_Config::upDownInter;
    view->transform().setLocalPosition(start);
    if (auto* piece = view->getComponent<Q5_3_2048_3_Piece>()) {
        // Row and column -1 mean that the piece has no cell yet. _pieceMoveToEnd sets the real
        // ones once it has picked the landing row.
        piece->initInfo(launcher_.current.value, -1, -1, 0, 0);
        piece->showCoin(launcher_.current.coin);
    }
    _pieceMoveToEnd(view, column);
}

// Flies the piece to its landing cell and finishes the turn when it arrives. board_ and views_
// stay unchanged during the flight; they are written in the completion callback.
void Q5_3_2048_3_Game1::_pieceMoveToEnd(eng::GameObject* view, int column) {
    int row = board_.firstEmptyRow(column);
    // Reached with a full column whose bottom piece equals the card: the card lands in the
    // overflow row, to be merged from there.
    if (row < 0) row = merge::kOverflowRow;
    const float targetY = cellPos(row, column).y;
    // Time is distance over speed, so pieces fly equally fast whatever the column holds. At a
    // speed of 2000, say, 600 units take 0.3 seconds.
    const float d = (targetY - view->transform().localPosition().y) / Q5_3_2048_3_Config::PieceMoveSpeed;
    if (mainFireNode_ && firePanlNode_)
        eng::tweenLocalMoveY(mainFireNode_, firePanlNode_->transform().size().y, d);
    // Must be set before landing, because storeSettledShot passes it to resolveChain.
    fireIndex = merge::CellPos{row, column};
    auto* piece = view->getComponent<Q5_3_2048_3_Piece>();
    if (piece) {
        piece->initInfo(piece->typeNum, row, column, 0, 0);
        piece->pieceMove({0, 1}, false);
    }
    const merge::Vec size = Q5_3_2048_3_Config::pieceSize();
    eng::GameObject* flash = Q5_3_2048_3_GameManager::GetInstance().getTemplateByName(
        "Prefabs", "Q5_3_2048_3_RunPanl", mapNode_.get());
    eng::Handle<eng::GameObject> flashHandle;
    if (flash) {
        flash->transform().setSiblingIndex(0);
        flash->transform().setLocalPosition({cellPos(row, column).x, targetY + size.y / 2, 0});
        merge_view::setOpacity(130, flash->find("yuansu"));
        if (auto* panl = flash->getComponent<Q5_3_2048_3_RunPanl>())
            panl->initMovePanl(merge::colorOf(launcher_.current.value), piece ? piece->width : size.x, 0);
        flashHandle = flash->handle();
    }
    // The callbacks below run later, so they hold handles and test them instead of keeping raw
    // pointers to objects that may be gone by then.
    const eng::ObjectHandle viewHandle = view->handle();
    const int flashTimer = VoskarSDKTimer::Forever(
        eng::bindTo(*this,
                    [flashHandle, viewHandle, targetY, size] {
                        if (!flashHandle || !viewHandle) return;
                        // The trail reaches from the piece to the landing cell and shortens as the
                        // piece rises. With 600 units to go and pieces 120 high it is 720 high,
                        // and 120 at the end.
                        if (auto* panl = flashHandle->getComponent<Q5_3_2048_3_RunPanl>())
                            panl->setHeight(targetY - viewHandle->transform().localPosition().y + size.y);
                    }),
        0.01f, 0.02f, 0, &gameObject());
    // Copied now because the landing callback refills the launcher first; launcher_.current is
    // then already the next card.
    const merge::Card card = launcher_.current;
    eng::tweenLocalMoveY(viewHandle, targetY, d)
        .setTarget(viewHandle)
        .onComplete(eng::bindTo(*this, [this, viewHandle, flashHandle, flashTimer, row, column, card] {
            // The refill comes before the save, so that storeSettledShot stores the cards the
            // player will hold next. After it, the fired number would be saved as still loaded.
            _createOneShooter();
            board_.at(row, column) = {card.value, card.coin};
            // Saves the outcome of the whole merge chain before its animation starts. Leaving the
            // game halfway through the merges then loses nothing.
            storeSettledShot({row, column});
            setView({row, column}, viewHandle.get());
            VoskarSDKTimer::removeTimer(flashTimer);
            if (flashHandle) flashHandle->world().destroy(flashHandle.get());
            // pieceClean is read right after the scan, and tells whether the landed piece merged.
            // The landing sound and particles below are for a piece that stayed as it was.
            const bool landedMerges = [&] {
                _checkAllPiece({row, column});
                return pieceClean;
            }();
            _touchTime(true);
            if (!landedMerges) {
                Q5_3_2048_3_AudioManager::playSound("fall_down");
                _pieceStop(viewHandle.get());
            }
        }));
}

// Plays two short effects for a piece that came to rest. The glow is a child of the piece, while
// the impact belongs to the map and keeps its place there.
void Q5_3_2048_3_Game1::_pieceStop(eng::GameObject* view) {
    if (!view) return;
    auto& cache = Q5_3_2048_3_GameManager::GetInstance();
    auto* piece = view->getComponent<Q5_3_2048_3_Piece>();
    if (eng::GameObject* glow = cache.getTemplateByName("Prefabs", "Q5_3_2048_3_GuangLiZi", view)) {
        glow->transform().setSiblingIndex(1);
        glow->transform().setLocalPosition({0, 10, 0});
        if (piece) glow->transform().setSizeDelta({piece->width, glow->transform().sizeDelta().y});
        if (auto* group = glow->getComponent<eng::CanvasGroup>())
            eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0.0f, 0.4f);
        // Matches the fade time, so the glow is removed just as it becomes invisible.
        world().destroy(glow, 0.4f);
    }
    if (eng::GameObject* impact =
            cache.getTemplateByName("Prefabs", "Q5_3_2048_3_ZhuangJiLiZi", mapNode_.get())) {
        impact->transform().setSiblingIndex(0);
        const eng::Vec3 at = view->transform().localPosition();
        impact->transform().setLocalPosition({at.x, at.y + Q5_3_2048_3_Config::pieceSize().y, 0});
        if (eng::GameObject* guang = impact->find("guang"))
            guang->transform().setSizeDelta(
                {Q5_3_2048_3_Config::pieceSize().x * static_cast<float>(Q5_3_2048_3_Config::scaleNum),
                 guang->transform().sizeDelta().y});
        world().destroy(impact, 0.6f);
    }
}

// Restarts the idle countdown when count is true, or stops it and hides the finger. The old timer
// is removed first in both cases, so two countdowns can't overlap.
void Q5_3_2048_3_Game1::_touchTime(bool count) {
    VoskarSDKTimer::removeTimer(touchTimeIndex_);
    touchTimeIndex_ = 0;
    if (!count || gameLose) {
        if (finger_) finger_->setActive(false);
        return;
    }
    // The counter is shared because it must keep its value from one tick to the next. Ticks are a
    // second apart: with a limit of 5, four of them return early and the fifth shows the finger.
    auto ticks = std::make_shared<int>(0);
    touchTimeIndex_ =
        VoskarSDKTimer::Forever(eng::bindTo(*this,
                                            [this, ticks] {
                                                if (++*ticks < Q5_3_2048_3_Config::tipTouchTimeNumr) return;
                                                VoskarSDKTimer::removeTimer(touchTimeIndex_);
                                                _fingerTip();
                                            }),
                                1, 1, Q5_3_2048_3_Config::tipTouchTimeNumr, &gameObject());
}

// Points at a column that fingerColumn picks from the number of pieces in each. It stays away
// while a tool click is being handled.
void Q5_3_2048_3_Game1::_fingerTip() {
    if (isToolClick || !finger_) return;
    std::array<int, merge::kCols> counts{};
    for (int c = 0; c < merge::kCols; ++c) counts[static_cast<size_t>(c)] = board_.columnCount(c);
    const int column = merge::fingerColumn(counts);
    finger_->setActive(true);
    finger_->transform().setLocalPosition({cellPos(0, column).x + 40, -740, 0});
    finger_->transform().setSiblingIndex(10000);
}

// Marks the pieces holding the largest value and unmarks the others, so two equal leaders are both
// marked. Below the threshold no piece is touched.
void Q5_3_2048_3_Game1::_showHuangGuan() {
    const int largest = board_.largestValue();
    if (largest < Q5_3_2048_3_Config::showHuangGuangNumr) return;
    for (int r = 0; r < merge::kRows; ++r)
        for (int c = 0; c < merge::kCols; ++c)
            if (board_.at(r, c).occupied())
                if (auto* piece = pieceAt({r, c})) piece->showMaxLizi(board_.at(r, c).value == largest);
}

// ---------------------------------------------------------------- touch

namespace {

// Turns a screen position into board units measured from the middle of a 720-wide layout. On a
// screen 1080 wide the scale is 1.5, so a touch at 810 gives (810 - 540) / 1.5 = 180. The result
// may lie outside the board, so callers test it with onBoardColumn.
int columnOf(const eng::PointerEventData& data) {
    const float scale = static_cast<float>(eng::Screen::width()) / 720.0f;
    const float x =
        (data.position.x - static_cast<float>(eng::Screen::width() / 2)) / (scale > 0 ? scale : 1);
    return Q5_3_2048_3_Config::geometry.columnAt(x);
}

bool onBoardColumn(int column) {
    return column >= 0 && column < merge::kCols;
}

}  // namespace

// Starts aiming, but only when a shot could follow: a tool in use or a shot in flight makes the
// press do nothing.
void Q5_3_2048_3_TouchListen::onPointerDown(eng::PointerEventData& data) {
    auto* game = Q5_3_2048_3_Game1::instance;
    if (!game || game->gameLose || !game->canFire || game->useToolIndex != "null") return;
    game->onFirstTouch();
    game->_touchTime(false);
    colCount = columnOf(data);
    if (onBoardColumn(colCount))
        game->_showPieceTip(colCount);
    else
        game->hidePieceTip();
}

void Q5_3_2048_3_TouchListen::onDrag(eng::PointerEventData& data) {
    auto* game = Q5_3_2048_3_Game1::instance;
    if (!game || game->gameLose || game->useToolIndex != "null") return;
    game->onFirstTouch();
    game->_touchTime(false);
    // Tested later than in onPointerDown: dragging during a flight still counts as activity and
    // stops the idle countdown, but shows no preview.
    if (!game->canFire) return;
    colCount = columnOf(data);
    if (onBoardColumn(colCount))
        game->_showPieceTip(colCount);
    else
        game->hidePieceTip();
}

void Q5_3_2048_3_TouchListen::onPointerUp(eng::PointerEventData& data) {
    auto* game = Q5_3_2048_3_Game1::instance;
    if (!game || game->gameLose || !game->canFire) return;
    // The column is taken again from the release point, so the player can change aim until the
    // finger lifts. Releasing beside the board hides the preview and fires nothing.
    colCount = columnOf(data);
    if (!onBoardColumn(colCount)) {
        game->hidePieceTip();
        return;
    }
    if (game->useToolIndex == "null" && game->canFire) game->firePiece(colCount);
}
