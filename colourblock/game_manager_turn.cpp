// The turn as the player sees it: each recorded step of the rules replayed with its waits, then the best
// score and combo voice, the danger display, and game over with its greying and explosions, and restart.
#include <algorithm>
#include <cmath>
#include <map>

#include "colourblock/colour_i18n.h"
#include "colourblock/colour_panels.h"
#include "colourblock/colour_parts.h"
#include "colourblock/colour_snapshot.h"
#include "colourblock/colour_sound.h"
#include "colourblock/colour_views.h"
#include "colourblock/game_manager.h"
#include "colourblock/score_panel.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/property_tweens.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite_renderer.h"
#include "engine/ui/text.h"
#include "platform/sdk_manager.h"

using namespace colourblock;

namespace {

constexpr float kCellGap = 0.1f;         // between two cells of a clearing group
constexpr float clearTime = 0.633f;      // a cleared cell's object lives this long
constexpr float kRestTime = 0.5f;        // at the end of a settled turn
constexpr float kGreyRowTime = 0.05f;    // game over: greying, row by row
constexpr float kExplodeRowTime = 0.3f;  // game over: explosions, row by row
// Seconds between the last exploded row and the result panel.
constexpr float kBeforeResult = 1.0f;

// A handle whose object is gone is skipped, so callers need not test optional scene objects first.
void setActive(const eng::Handle<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.get()) o->setActive(active);
}

// Null when the view has no "Square" child or that child has no sprite renderer; callers test for
// both through the one result.
eng::SpriteRenderer* squareOf(eng::GameObject& view) {
    eng::GameObject* square = view.find("Square");
    return square ? square->getComponent<eng::SpriteRenderer>() : nullptr;
}

// Restarts cleanly on an object still in motion: old tweens are killed before the scale is set,
// otherwise a running one would overwrite the start size. Alpha goes back to 1 in case an earlier
// fade left the group transparent.
void popIn(eng::GameObject& object, float from = 0.6f) {
    object.setActive(true);
    eng::killTweensOf(object);
    object.transform().setLocalScale({from, from, 1});
    eng::tweenScale(object.handle(), 1.0f, 0.25f).setEase(eng::Ease::OutBack);
    if (auto* group = object.getComponent<eng::CanvasGroup>()) group->alpha = 1;
}

// A skeleton under its holder: both shown.
void showWithParent(eng::GameObject& object) {
    if (eng::GameObject* parent = object.parent()) parent->setActive(true);
    object.setActive(true);
}

}  // namespace

// Takes over the view's remaining life, so both callers empty its grid slot first; otherwise the
// slot would still refer to an object about to be destroyed. The flash lasts 0.08 + 0.18 = 0.26 s,
// well inside the 0.633 s before the destruction. Without an effects parent the view still shrinks
// and goes, just with no burst.
void Q5_H_BlockColor_GameManager::explodeView(eng::GameObject& view, eng::Color tint) {
    eng::GameObject* effects = effects_.get();
    const eng::Vec3 at = view.transform().position();
    auto* item = view.getComponent<Q5_H_BlockColor_ColorItemControler>();
    eng::killTweensOf(view);
    if (eng::SpriteRenderer* square = squareOf(view)) {
        // The block flashes up and shrinks away while the burst spreads.
        eng::tweenScale(square->gameObject().handle(), 1.25f, 0.08f)
            .onComplete([h = square->gameObject().handle()] {
                // The handle is tested because this second tween starts later, when the square may
                // already be gone.
                if (h) eng::tweenScale(h, 0.0f, 0.18f).setEase(eng::Ease::InBack);
            });
    }
    world().destroy(&view, clearTime);
    if (!effects) return;
    eng::GameObject* burst = colour_views::spawn(world(), "Q5_H_BlockColor/Burst", effects);
    if (!burst) return;
    burst->transform().setPosition({at.x, at.y, -0.5f});
    // The three explosions are the one burst turned by a third of its spark spacing each.
    const std::string_view explosion = item ? item->ClearSelf() : "explosion_1";
    burst->transform().setLocalRotation(explosion == "explosion_2"   ? 20.0f
                                        : explosion == "explosion_3" ? 40.0f
                                                                     : 0.0f);
    int spark = 0;
    for (const auto& child : burst->children()) {
        auto* sprite = child->getComponent<eng::SpriteRenderer>();
        if (!sprite) continue;
        eng::ObjectHandle handle = child->handle();
        if (child->name() == "Ring") {
            sprite->color = eng::Color{1, 1, 1, 0.9f};
            child->transform().setLocalScale({0.5f, 0.5f, 1});
            eng::tweenScale(handle, 1.7f, 0.35f);
            // The lambdas hold a bare sprite pointer. The fade ends after 0.35 s and the burst is
            // destroyed after 0.633 s, so the durations must keep that order.
            eng::tweenTo([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; },
                         0.0f, 0.35f)
                .setTarget(handle);
            continue;
        }
        sprite->color = tint;
        // Sparks sit a sixth of a turn apart, each pushed on by up to half a step for a random
        // value up to 1. With 0.5 drawn, spark 2 flies at (2 + 0.25) * 60 = 135 degrees. The ring
        // is handled above and takes no number.
        const float angle = 6.2831853f * (static_cast<float>(spark++) + eng::random().value() * 0.5f) / 6.0f;
        const float reach = 0.45f + 0.25f * eng::random().value();
        eng::tweenLocalMove(handle, {std::cos(angle) * reach, std::sin(angle) * reach, 0}, 0.45f);
        eng::tweenScale(handle, 0.0f, 0.45f).setEase(eng::Ease::InQuad);
    }
    world().destroy(burst, clearTime);
}

// Works in two passes: all cells leave the grid at once, then they explode one after another. The
// step is taken by reference across waits, which holds because playTurn owns the list in its own
// coroutine frame and awaits this routine.
eng::Routine Q5_H_BlockColor_GameManager::playClear(const TurnStep& step) {
    Q5_H_BlockColor_MusicManager::play("BlockMatchCombo1");
    std::vector<std::pair<eng::Handle<eng::GameObject>, eng::Color>> clearing;
    // The colour is read here, before the waits, because the view may be gone by the time its turn
    // comes. A slot without a view still gets an entry, so its sound, score and gap are kept.
    for (const Slot& s : step.cells) {
        eng::GameObject* view = viewAt(s.x, s.y);
        auto* item = view ? view->getComponent<Q5_H_BlockColor_ColorItemControler>() : nullptr;
        clearing.emplace_back(view ? view->handle() : eng::Handle<eng::GameObject>(),
                              colour_views::colourOf(item ? item->mColor : ItemColor::Gray));
        setView(s.x, s.y, nullptr);
    }
    reskinAll(step.after);  // a bar that lost a cell shows its other cells as single cells
    int currentCenterScore = 0;
    for (auto& [view, tint] : clearing) {
        if (eng::GameObject* o = view.get()) explodeView(*o, tint);
        Q5_H_BlockColor_MusicManager::play("elem_match");
        Q5_H_BlockColor_MusicManager::shake();
        if (auto* panel = scorePanel_.get()) panel->AddScore();
        // Two points a cell: a group of five shows 10 at the end and takes 5 * 0.1 = 0.5 s.
        currentCenterScore += 2;
        co_await eng::waitSeconds(kCellGap);
    }
    if (auto* panel = scorePanel_.get()) panel->ShowCenterAreaScore(currentCenterScore);
}

// Both arguments are taken by value so that they live in the coroutine frame through the waits.
// The steps carry their own board snapshots in step.after; the member board is read after the last
// step, for the danger display.
eng::Routine Q5_H_BlockColor_GameManager::playTurn(TurnSteps steps, TurnReport report) {
    lianJiNum = 0;
    for (const TurnStep& step : steps) {
        switch (step.kind) {
            case StepKind::Clear:
                co_await playClear(step);
                ++lianJiNum;
                // A clear made by the placed piece counts towards the combo but shows no effect.
                // If one such clear is followed by a clear after a fall, the count is 2 and the
                // effect appears.
                if (!step.fromPlacedPiece) PlayLianJiEffect(lianJiNum);
                break;
            case StepKind::Fall: {
                std::map<int, std::vector<const CellMove*>> batches;
                // The rules number batches upwards as they move things, and the map walks them in
                // that order. A later batch may land in slots an earlier one left, so the order
                // must stay.
                for (const CellMove& m : step.moves) batches[m.batch].push_back(&m);
                for (const auto& [batch, moves] : batches) {
                    std::vector<eng::GameObject*> lifted;
                    // All views of the batch are lifted before any is set down. In a bar two cells
                    // high that falls one row, the upper cell's target is the lower cell's old
                    // slot, and clearing that slot afterwards would lose the view.
                    for (const CellMove* m : moves) {
                        lifted.push_back(viewAt(m->from.x, m->from.y));
                        setView(m->from.x, m->from.y, nullptr);
                    }
                    // A bar's batch is its whole fall: every cell of the bar drops, holes included.
                    Q5_H_BlockColor_BorderParentController* bar = nullptr;
                    for (eng::GameObject* view : lifted)
                        if (eng::GameObject* parent = view ? view->parent() : nullptr)
                            if (auto* b = parent->getComponent<Q5_H_BlockColor_BorderParentController>())
                                bar = b;
                    // All cells of a bar fall the same distance, so the first move gives it.
                    if (bar) bar->DropWholeWithArray(moves.front()->from.y - moves.front()->to.y);
                    for (size_t k = 0; k < moves.size(); ++k) {
                        eng::GameObject* view = lifted[k];
                        if (!view) continue;
                        const CellMove& m = *moves[k];
                        setView(m.to.x, m.to.y, view);
                        // The bar object already carries its cells down; a Drop on each cell as
                        // well would move them twice. Just the slots are updated.
                        if (bar) continue;
                        eng::killTweensOf(*view);
                        if (auto* item = view->getComponent<Q5_H_BlockColor_ColorItemControler>())
                            item->Drop(m.to.x, m.to.y, fallTime(tuning, m.from.y - m.to.y));
                    }
                }
                // One wait covers all batches, since their falls start together.
                co_await eng::waitSeconds(step.seconds);
                break;
            }
            case StepKind::Rise: {
                // From the top down, so each view goes into a slot that has already been emptied.
                // The top row itself is not visited because nothing can rise out of it.
                for (int y = yRow - 2; y >= 0; --y)
                    for (int x = 0; x < xColumn; ++x)
                        if (eng::GameObject* view = viewAt(x, y)) {
                            setView(x, y, nullptr);
                            setView(x, y + 1, view);
                            if (auto* item = view->getComponent<Q5_H_BlockColor_ColorItemControler>())
                                item->Move(x, y + 1, tuning.FillTime);
                        }
                MoveOneRowDel();
                // Comes after the views have moved up, since the new bar's cells take the slots of
                // row 0.
                MoveWhole(step.after, 0);
                Q5_H_BlockColor_MusicManager::play("new_floor");
                co_await eng::waitSeconds(step.seconds);
                break;
            }
        }
        // Brings the cells in line with the board as it stood after this step, not with the final
        // one.
        reskinAll(step.after);
    }
    // The best score and voice wait for a turn in which the board rose. A game over without a rise
    // refreshes the saw alone and leaves the column marks as they are.
    if (report.rose) {
        bestScoreAndVoice();
        showDanger(board, true);
    } else if (report.gameOver) {
        showDanger(board, false);
    }
    // DeleteData does its own unlocking and saving, so the normal end of the turn below must be
    // skipped.
    if (report.gameOver) {
        eng::logInfo("游戏结束");
        Q5_H_BlockColor_MusicManager::play("gameover");
        co_await DeleteData();
        co_return;
    }
    co_await eng::waitSeconds(kRestTime);
    // The flag is lowered after the rest and before the snapshot, the same order as in
    // RebuildDataDelay.
    onMatch = false;
    eng::logInfo("放置完成");
    SaveObjectToJson();
}

// Finds new bars by elimination: a live bar in this row whose order has no bar object yet. Bars
// that were already shown are left alone, so a second call adds nothing. Init has to come before
// adoptBar, which puts the cells it made into the grid.
void Q5_H_BlockColor_GameManager::MoveWhole(const Board& shown, int y) {
    for (const Bar& bar : shown.bars()) {
        if (!bar.alive || bar.y != y || barView(bar.order)) continue;
        auto* view = spawnBar();
        if (!view) return;
        view->Init(BorderDirection::Horizontal, shown, bar);
        adoptBar(*view);
        view->MoveWhole(y, tuning.FillTime);
    }
}

// Combos of 2 to 10 are shown and others ignored. Skins stop at 5, so a combo of 7 uses "combox5",
// or "lianji5" in Chinese.
void Q5_H_BlockColor_GameManager::PlayLianJiEffect(int n) {
    if (n < 2 || n > 10) return;
    eng::GameObject* effect = lianJi_.get();
    auto* ske = effect ? effect->getComponent<eng::SkeletalAnimation>() : nullptr;
    if (!ske) return;
    showWithParent(*effect);
    ske->setSkin((language == "zh" ? "lianji" : "combox") + std::to_string(std::min(n, 5)));
    // Hiding switches off the parent, which is why showWithParent must switch on both levels the
    // next time.
    ske->setAnimation(0, "lianji", false)->onComplete([h = effect->handle()](eng::TrackEntry&) {
        if (eng::GameObject* o = h.get())
            if (eng::GameObject* parent = o->parent()) parent->setActive(false);
    });
}

// Combos of 2, 3 and 4 have a voice each (3 takes voices[1]), 5 to 10 share one, and other counts
// are silent.
void Q5_H_BlockColor_GameManager::PlayLianJiAudio(int n) {
    static const char* const voices[] = {"voice_goodjob2", "voice_excellent3", "voice_amazing4"};
    if (n >= 2 && n <= 4)
        Q5_H_BlockColor_MusicManager::play(voices[n - 2]);
    else if (n >= 5 && n <= 10)
        Q5_H_BlockColor_MusicManager::play("voice_unbelievable5");
}

// Announces a new best once per game. The turn that beats the old best plays "newbest" in place of
// the combo voice; later turns of that game take the early return and play combo voices again.
// DeleteData resets both flags for the next game.
void Q5_H_BlockColor_GameManager::bestScoreAndVoice() {
    auto* panel = scorePanel_.get();
    if (!panel) return;
    if (isShowNewBest) {
        PlayLianJiAudio(lianJiNum);
        return;
    }
    if (panel->currentScore > panel->topScore) {
        eng::preferences().setInt(colour_snapshot::kTopScore, panel->currentScore);
        panel->showTopScore(panel->currentScore);
        // The combo effect is stopped and hidden first, so that it does not run beneath the
        // new-best one.
        if (eng::GameObject* effect = lianJi_.get()) {
            if (auto* ske = effect->getComponent<eng::SkeletalAnimation>()) ske->clearTracks();
            if (eng::GameObject* parent = effect->parent()) parent->setActive(false);
        }
        if (eng::GameObject* best = newBest_.get())
            if (auto* ske = best->getComponent<eng::SkeletalAnimation>()) {
                showWithParent(*best);
                ske->setAnimation(0, language == "zh" ? "cn" : "en", false)
                    ->onComplete([h = best->handle()](eng::TrackEntry&) {
                        if (eng::GameObject* o = h.get())
                            if (eng::GameObject* parent = o->parent()) parent->setActive(false);
                    });
            }
        Q5_H_BlockColor_MusicManager::play("newbest", 0.7f);
        isShowNewBest = true;
        // Silences the combo voice below for this turn, so the two sounds do not overlap.
        isPlayLanJiAudio = false;
    }
    if (isPlayLanJiAudio) PlayLianJiAudio(lianJiNum);
}

// Two warnings at different heights: colour in row yRow - 3 brings up the column marks, colour in
// row yRow - 2 sets the saw shaking. With marks false the first part is skipped.
void Q5_H_BlockColor_GameManager::showDanger(const Board& shown, bool marks) {
    if (marks) {
        eng::GameObject* deathX = deathX_.get();
        if (shown.rowHasColour(yRow - 3)) {
            dangerColumnList = shown.dangerColumns();
            // The mark's child index is the column number, so the children must stand in column
            // order.
            for (int column : dangerColumnList)
                if (deathX)
                    if (eng::GameObject* mark = deathX->child(static_cast<size_t>(column))) {
                        // A mark already visible is left alone; popping it again would replay its
                        // entrance after each turn.
                        if (!mark->activeSelf()) popIn(*mark, 0.2f);
                    }
        } else if (deathX) {
            for (const auto& mark : deathX->children()) mark->setActive(false);
        }
    }
    const bool row9 = shown.rowHasColour(yRow - 2);
    if (eng::GameObject* saw = juChi_.get()) {
        // The shake loops without end, so it starts only when the saw was hidden and has to be
        // killed when the saw is hidden again.
        if (row9 && !saw->activeSelf()) {
            saw->setActive(true);
            eng::killTweensOf(*saw);
            eng::tweenBlendLocalMoveBy(saw->handle(), {0.04f, 0, 0}, 0.08f).setLoops(-1, eng::LoopType::Yoyo);
        } else if (!row9) {
            eng::killTweensOf(*saw);
            saw->setActive(false);
        }
    }
    // The resting saw object is shown exactly when the shaking one is not.
    setActive(juChiObj_, !row9);
}

// The saw's sweep at a restart. It takes 1 s, the same time RebuildData waits before making the
// new rows.
void Q5_H_BlockColor_GameManager::JuChiUp() {
    eng::GameObject* saw = juChi_.get();
    if (!saw) return;
    eng::killTweensOf(*saw);
    saw->setActive(true);
    setActive(juChiObj_, false);
    saw->transform().setPosition({-0.82f, -2.65f, 0});
    // The start is set in world space but the tween runs in local space, so the target is worked
    // out from the local y after the placement.
    eng::tweenLocalMoveY(saw->handle(), saw->transform().localPosition().y + 6.7f, 1.0f)
        .setEase(eng::Ease::Linear)
        .onComplete([this, h = saw->handle()] {
            if (h) h->setActive(false);
            setActive(juChiObj_, true);
        });
}

// Runs from the lost board to the result panel: marks off, pieces struck out, rows greyed, saw
// dropped, rows exploded, then the rules and views emptied. onMatch stays true until the state is
// reset, because the waits in between leave the board half taken apart.
eng::Routine Q5_H_BlockColor_GameManager::DeleteData() {
    onMatch = true;
    if (eng::GameObject* deathX = deathX_.get())
        for (const auto& mark : deathX->children()) mark->setActive(false);
    for (auto& piece : pieceViews_)
        if (eng::GameObject* o = piece.get())
            for (auto* item : o->getComponentsInChildren<Q5_H_BlockColor_BorderSelectItemController>(true))
                if (item->mType != ColorItemType::Empty)
                    if (eng::GameObject* death = item->gameObject().find("ItemDeathAnimation"))
                        popIn(*death, 0.2f);
    // The wait stands outside the column loop, so an empty row takes as long as a full one.
    for (int y = yRow - 1; y >= 0; --y) {
        for (int x = 0; x < xColumn; ++x)
            if (eng::GameObject* view = viewAt(x, y))
                if (eng::SpriteRenderer* square = squareOf(*view))
                    square->material = colour_views::kGreyMaterial;
        co_await eng::waitSeconds(kGreyRowTime);
    }
    if (eng::GameObject* saw = juChi_.get()) {
        eng::killTweensOf(*saw);
        saw->setActive(true);
        setActive(juChiObj_, false);
        // Each incremental loop goes on from where the last ended: 11 * 0.62 = 6.82 units down in
        // 11 * 0.35 = 3.85 s. It is not awaited, so the rows explode while the saw comes down.
        eng::tweenLocalMoveBy(saw->handle(), {0, -0.62f, 0}, 0.35f)
            .setEase(eng::Ease::InOutBounce)
            .setLoops(11, eng::LoopType::Incremental);
    }
    for (int y = yRow - 1; y >= 0; --y) {
        for (int x = 0; x < xColumn; ++x)
            if (eng::GameObject* view = viewAt(x, y)) {
                setView(x, y, nullptr);
                explodeView(*view, colour_views::colourOf(ItemColor::Gray));
            }
        Q5_H_BlockColor_MusicManager::play("elem_break");
        Q5_H_BlockColor_MusicManager::shake();
        co_await eng::waitSeconds(kExplodeRowTime);
    }
    co_await eng::waitSeconds(kBeforeResult);
    eng::logInfo("等待一下");
    // Views go before the data they show. The pieces are the reverse: the tray is emptied first
    // because buildPieceViews draws what it holds.
    clearBoardViews();
    destroyGhost();
    tray.clearForGameOver();
    buildPieceViews();
    board.clear();
    selectX = selectY = currentSelectX = currentSelectY = -1;
    isSelect = false;
    heldSource_ = -1;
    onMatch = false;
    isShowNewBest = false;
    isPlayLanJiAudio = true;
    gameOverPending_ = false;
    setActive(juChi_, false);
    if (auto* panel = scorePanel_.get()) panel->SetTopScore();
    if (eng::GameObject* result = resetPanel_.get()) {
        result->setActive(true);
        if (auto* reset = result->getComponent<Q5_H_BlockColor_ResetPanel>()) reset->ShowInfo();
    }
    // The report carries the number of the game that just ended; the raised number is stored for
    // the next one.
    VoskarSDKManager::GetInstance().DotGameFail(kGameName, daDianIndex);
    ++daDianIndex;
    eng::preferences().setInt(colour_snapshot::kPlayIndex, daDianIndex);
    VoskarSDKManager::GetInstance().showSpotByFinish();
    co_await eng::nextFrame();
    colour_snapshot::saveFinished(0);
}

// Score and pieces are renewed at once, the rows a second later. The tray must be restarted before
// buildPieceViews, which would otherwise draw the emptied one.
void Q5_H_BlockColor_GameManager::RebuildData() {
    if (auto* panel = scorePanel_.get()) panel->ResetScore();
    settledScore_ = 0;
    tray.restart(0, eng::random());
    buildPieceViews();
    JuChiUp();
    onMatch = true;  // until the new rows stand
    invoke([this] { RebuildDataDelay(); }, 1.0f);
}

// The empty cells and the new board must be in place before the views are built from them. Making
// the board anew also picks up the current tuning values.
void Q5_H_BlockColor_GameManager::RebuildDataDelay() {
    CreateAllEmpty();
    board = Board(tuning);
    board.CreateInit(eng::random());
    Q5_H_BlockColor_MusicManager::play("new_floor");
    buildBoardViews(true);
    showDanger(board, true);
    onMatch = false;
    SaveObjectToJson();
}
