// Detection passes, merge motion, rising and the end of a chain, for the board's controller.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/owned_call.h"
#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "framework/audio_mgr.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "numbermerge/board_game.h"
#include "numbermerge/board_panels.h"
#include "numbermerge/fly_coins.h"
#include "numbermerge/merge_board_config.h"
#include "numbermerge/merge_data.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/merge_keys.h"
#include "numbermerge/merge_sound.h"
#include "numbermerge/piece_views.h"
#include "numbermerge/template_cache.h"

namespace {

VoskarSDK_StorageMgr& store() {
    return VoskarSDK_StorageMgr::GetInstance();
}

// Reduces a displacement to a unit step along its longer axis: (30, -80) gives {0, -1}. Equal
// distances on both axes, including no movement at all, give {0, 0}.
eng::Vec2 direction(eng::Vec3 from, eng::Vec3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    if (std::fabs(dx) > std::fabs(dy)) return {dx > 0 ? 1.0f : -1.0f, 0};
    if (std::fabs(dy) > std::fabs(dx)) return {0, dy > 0 ? 1.0f : -1.0f};
    return {0, 0};
}

}  // namespace

// Runs one detection pass of a chain. If anything merged, _testUnLinked follows after 0.4 seconds,
// lifts the remaining pieces and calls this method again; the chain ends with the first pass that
// finds no merge, which goes on to _afterClean.
void Q5_3_2048_3_Game1::_checkAllPiece(merge::CellPos reference) {
    pieceClean = false;
    haveClean = false;
    const merge::PassResult pass = merge::runPass(board_, reference, fireIndex, Q5_3_2048_3_Config::geometry);
    pieceClean = pass.pieceClean;
    for (const merge::MergePlan& plan : pass.merges) {
        // The views are taken before the board changes; the board takes the result at once, the views
        // catch up on their own timers well before the next pass.
        std::vector<eng::Handle<eng::GameObject>> movers;
        // A slide without a view still adds a null entry, because playMerge pairs movers[i] with
        // plan.slides[i] by index.
        for (const merge::Slide& slide : plan.slides)
            movers.push_back(viewAt(slide.from) ? viewAt(slide.from)->handle() : nullptr);
        eng::Handle<eng::GameObject> target = viewAt(plan.target) ? viewAt(plan.target)->handle() : nullptr;
        // The target cell keeps its view, since that piece survives the merge and receives the new
        // value. The other source cells are unregistered now, while their pieces are still
        // sliding.
        for (const merge::Slide& slide : plan.slides)
            if (!(slide.from == plan.target)) setView(slide.from, nullptr);
        merge::MergeOutcome paid;
        merge::applyMerge(board_, plan, paid);
        Q5_3_2048_3_Data::payPieceCoins(paid.coinPieces);
        playMerge(plan, movers, target);
        haveClean = true;
    }
    if (haveClean) {
        // Firing stays blocked through the whole chain, because each pass that merges comes back
        // here before the last one reopens it.
        canFire = false;
        once(0.4f, [this] { _testUnLinked(); });
        return;
    }
    _afterClean();
    // _afterClean may itself declare the loss, so gameLose is read after it. On a loss the cover
    // stays up and firing stays blocked.
    if (!gameLose) {
        canFire = true;
        merge_view::setActive(gameObject(), "cover", false);
    }
}

// Animates one merge that the board has already taken. Each mover slides into its destination and
// is released there; the target pulses at plan.compoundAt and shows its new number at
// plan.writeAt.
void Q5_3_2048_3_Game1::playMerge(const merge::MergePlan& plan,
                                  const std::vector<eng::Handle<eng::GameObject>>& movers,
                                  eng::Handle<eng::GameObject> target) {
    if (!target) return;
    // The old number is hidden until the writeAt callback below, so it is not seen while pieces
    // slide in.
    merge_view::setActive(*target, "num", false);
    // Remembered now for the writeAt callback. In a two-piece merge the target's own coin flies
    // off then, while a mover's coin flies when that mover arrives.
    const bool pairTargetCoin = plan.pieces == 2 && target->getComponent<Q5_3_2048_3_Piece>() &&
                                target->getComponent<Q5_3_2048_3_Piece>()->haveCoin;
    for (size_t i = 0; i < plan.slides.size(); ++i) {
        const merge::Slide slide = plan.slides[i];
        const eng::Handle<eng::GameObject> mover = movers[i];
        if (!mover || slide.from == plan.target) continue;
        // The first stage of a two-stage merge slides into another mover, which then carries on.
        eng::Handle<eng::GameObject> into = target;
        // With slides A to B and B to T, the first one finds the second through its source B and
        // heads for that mover instead of the target.
        for (size_t j = 0; j < plan.slides.size(); ++j)
            if (plan.slides[j].from == slide.to && j != i) into = movers[j];
        auto start = [this, mover, into, slide] {
            // A delayed slide may start after one of the two pieces is gone, so both handles are
            // checked again.
            if (!mover || !into) return;
            auto* piece = mover->getComponent<Q5_3_2048_3_Piece>();
            // Measured when the slide starts, not when it is planned, because the destination
            // piece may have moved in the meantime.
            const eng::Vec2 dir =
                direction(mover->transform().localPosition(), into->transform().localPosition());
            if (piece) {
                piece->pieceMove(dir, true);
                piece->tuoWeiChange(slide.duration);
            }
            eng::tweenLocalMove(mover, into->transform().localPosition(), slide.duration)
                .setTarget(mover)
                .onComplete(eng::bindTo(*this, [this, mover, into, dir] {
                    // Counts arriving pieces rather than merges, and runs on over all passes of a
                    // chain until _afterClean resets it. A single merge with three movers
                    // therefore already reaches 3.
                    ++hitNum;
                    const bool coin = mover && mover->getComponent<Q5_3_2048_3_Piece>() &&
                                      mover->getComponent<Q5_3_2048_3_Piece>()->haveCoin;
                    _removePieceTemplate(mover.get(), coin, static_cast<int>(dir.y), into.get());
                }));
        };
        if (slide.delay > 0)
            once(slide.delay, start);
        else
            start();
    }
    const merge::CellPos cell = plan.target;
    const int value = plan.value;
    once(plan.compoundAt, [this, target, cell, value] {
        if (target) _compoundAction(target.get(), cell, value, false);
    });
    // The coin flight comes before the piece is rewritten, because _flyCoinAction does nothing
    // once haveCoin is false. The coin mark is then taken from the board as it stands at this
    // moment.
    once(plan.writeAt, [this, target, cell, value, pairTargetCoin] {
        if (!target) return;
        merge_view::setActive(*target, "num", true);
        if (pairTargetCoin) _flyCoinAction(target.get());
        if (auto* piece = target->getComponent<Q5_3_2048_3_Piece>()) {
            piece->initInfo(value, cell.row, cell.col, 0, 0);
            piece->showCoin(board_.at(cell).occupied() && board_.at(cell).coin);
        }
        _saveQ5_3_2048_3_FirePieceNumArr(value);
    });
}

// Shows the score tip and the pulse of a merged piece, and records its value and cell for the
// reward check in _afterClean. Several merges overwrite each other, so the last pulse decides
// which tile is considered. The silent form leaves out only the sound and the vibration.
void Q5_3_2048_3_Game1::_compoundAction(eng::GameObject* target, merge::CellPos cell, int value,
                                        bool silent) {
    if (!silent) {
        Q5_3_2048_3_AudioManager::playSound("merge");
        VoskarSDK_AudioMgr::GetInstance().vibrateByPlatform(200);
    }
    if (eng::GameObject* tip = Q5_3_2048_3_GameManager::GetInstance().getTemplateByName(
            "Prefabs", "Q5_3_2048_3_ScoreNumTip", mapNode_.get())) {
        tip->transform().setSiblingIndex(2);
        const eng::Vec3 at = target->transform().localPosition();
        tip->transform().setLocalPosition({at.x, at.y - 30, 0});
        const eng::ObjectHandle handle = tip->handle();
        if (auto* score = tip->getComponent<Q5_3_2048_3_ScoreNumTip>())
            score->initInfo(value, false, [handle] {
                if (handle) handle->world().destroy(handle.get(), 0.2f);
            });
    }
    compoundNum = value;
    // The pulse comes a little after the board took the merge: the piece may have risen since.
    compoundIndex = cellOf(target).value_or(cell);
    target->transform().setSiblingIndex(1);
    const eng::ObjectHandle handle = target->handle();
    auto seq = eng::sequence();
    seq.append(eng::tweenScale(handle, 1.25f, 0.02f));
    seq.append(eng::tweenScale(handle, 1.0f, 0.15f));
    seq.setTarget(handle);
}

void Q5_3_2048_3_Game1::comboFeedback() {
    // Cycles through three sounds: hitNum 3, 4 and 5 give 1, 2 and 3, and 6 starts again at 1. The
    // caller makes sure hitNum is at least 3, which keeps the remainder from going negative.
    Q5_3_2048_3_AudioManager::playSound("gulizi" + std::to_string((hitNum - 3) % 3 + 1));
    eng::GameObject* area = mapNode_ ? mapNode_->parent() : nullptr;
    auto& cache = Q5_3_2048_3_GameManager::GetInstance();
    if (eng::GameObject* combo = cache.getTemplateByName("Prefabs", "Q5_3_2048_3_CombTip", &gameObject())) {
        combo->transform().setSiblingIndex(2);
        combo->transform().setLocalPosition({-360 + 150, 520 - 130, 0});
        if (auto* tip = combo->getComponent<Q5_3_2048_3_CombTip>()) tip->initNum(hitNum);
    }
    (void)area;
    const float half = 360;
    // One ribbon for each side, at x -340 and 340. On the right one the inner strip is mirrored,
    // so the ribbon's own scale stays the same on both sides.
    for (int side = 0; side < 2; ++side) {
        eng::GameObject* ribbon =
            cache.getTemplateByName("Prefabs", "Q5_3_2048_3_LianJiCaiDai", &gameObject());
        if (!ribbon) continue;
        ribbon->transform().setLocalScale({0.6f, 0.6f, 1});
        ribbon->transform().setSiblingIndex(2);
        ribbon->transform().setLocalPosition({side == 0 ? -half + 20 : half - 20, 120, 0});
        if (side == 1)
            if (eng::GameObject* strip = ribbon->find("lianji_caidai"))
                strip->transform().setLocalScale({-1, 1, 1});
        world().destroy(ribbon, 2);
    }
}

// Ends the life of a piece that has slid into another or been removed. From the third arrival of a
// chain the combo feedback replaces the stop effect on the receiving piece, which otherwise plays
// only for an upward slide.
void Q5_3_2048_3_Game1::_removePieceTemplate(eng::GameObject* view, bool coin, int dir,
                                             eng::GameObject* view1) {
    if (!view) return;
    if (hitNum >= 3)
        comboFeedback();
    else if (dir == 1 && view1)
        _pieceStop(view1);
    // The flight starts from the view's position and needs its coin mark, so it must come before
    // releasePiece.
    if (coin) _flyCoinAction(view);
    if (auto* piece = view->getComponent<Q5_3_2048_3_Piece>()) piece->pieceStop();
    releasePiece(view);
}

void Q5_3_2048_3_Game1::_flyCoinAction(eng::GameObject* view) {
    auto* piece = view ? view->getComponent<Q5_3_2048_3_Piece>() : nullptr;
    if (!piece || !piece->haveCoin) return;
    piece->showCoin(false);
    // The 5 coins were stored when the board took the merge or the removal; the flight only shows them.
    const eng::Vec3 from = view->transform().position();
    // Without a coin counter node the flight ends where it began, and the arrival callback stops
    // before the burst effect.
    const eng::Vec3 to = goldNodePos_ ? goldNodePos_->transform().position() : from;
    Q5_3_2048_FlyCoinsAction::SpreadShowAni(&gameObject(), from, to, eng::bindTo(*this, [this] {
        Q5_3_2048_3_AudioManager::playSound("coin");
        initToolInfo();
        if (!goldNodePos_) return;
        if (eng::GameObject* boom = Q5_3_2048_3_GameManager::GetInstance().getTemplateByName(
                "Prefabs", "Q5_3_2048_3_CoinBoom", goldNodePos_.get())) {
            boom->transform().setLocalPosition({0, 0, 0});
            world().destroy(boom, 1);
        }
    }));
}

// Closes the gaps a pass has left. The plan is made from the board, the views are moved to their
// new cells and animated, then the board takes the same plan and the next pass is scheduled.
void Q5_3_2048_3_Game1::_testUnLinked() {
    const std::vector<merge::Rise> rises = merge::planRise(board_);
    float d = 0;
    for (const merge::Rise& rise : rises) {
        eng::GameObject* view = viewAt({rise.fromRow, rise.col});
        // The order of the rises matters: clearing a source cell would wipe a view that an earlier
        // rise had put there, so a cell has to be vacated before another piece enters it.
        setView({rise.fromRow, rise.col}, nullptr);
        setView({rise.toRow, rise.col}, view);
        if (!view) continue;
        const float targetY = cellPos(rise.toRow, rise.col).y;
        // d is a running maximum, so a piece takes at least as long as those handled before it.
        // Pieces needing 0.1, 0.3 and 0.2 seconds move for 0.1, 0.3 and 0.3.
        d = std::max(d, (targetY - view->transform().localPosition().y) / Q5_3_2048_3_Config::PieceMoveSpeed);
        auto* piece = view->getComponent<Q5_3_2048_3_Piece>();
        if (piece) {
            piece->pieceMove({0, 1}, false);
            piece->initRowCol(rise.toRow, rise.col);
        }
        const eng::ObjectHandle handle = view->handle();
        eng::tweenLocalMoveY(handle, targetY, d)
            .setTarget(handle)
            .onComplete(eng::bindTo(*this, [this, handle] {
                Q5_3_2048_3_AudioManager::playSound("fall_down");
                _pieceStop(handle.get());
            }));
    }
    merge::applyRise(board_, rises);
    // The remembered reward cell moves with its piece; otherwise _awardLayer would be given the
    // cell the piece has left.
    compoundIndex = merge::followRise(compoundIndex, rises);
    // d now holds the longest rise, so the extra 0.05 seconds lets the tweens finish before the
    // next pass. With nothing to lift, the pass still runs, after 0.05 seconds.
    once(d + 0.05f, [this] { _checkAllPiece({0, 0}); });
}

// Settles the finished chain: reward first, then crown, save, loss check, record notice and danger
// warning. The reward comes first because a panel it opens sets haveLayer, which holds back the
// record notice.
void Q5_3_2048_3_Game1::_afterClean() {
    if (gameLose) return;
    _awardLayer(compoundNum, compoundIndex);
    hitNum = 0;
    _showHuangGuan();
    // Stored before the verdict: the shot that fills the board is on screen, so it must be in the store.
    _saveInfo();
    if (merge::isGameOver(board_, launcher_.current.value)) {
        _showLoseLayer();
        // A lost board gets neither the record notice nor the danger warning.
        return;
    }
    // The notice needs an earlier record above 0, so a first game does not trigger it. The stored
    // record is updated in giveUp and from the pause panel, so until then the score is compared
    // with the old best.
    const int best = store().GetInt(merge_keys::RecordNum, 0, false);
    if (!haveLayer && !store().GetBool(merge_keys::AlreadyShowRecord, false, false) && best > 0 &&
        best < scoreNum && Q5_3_2048_3_Config::showRecord) {
        Q5_3_2048_3_Config::showRecord = false;
        store().SetBool(merge_keys::AlreadyShowRecord, true, false);
        // Both flags are raised before the panel opens and cleared again if it cannot be opened,
        // since _awardLayer offers nothing while either is set.
        haveLayer = true;
        haveNewRecordLayer = true;
        if (auto* panel =
                merge_panels::open<Q5_3_2048_NewRecordLayer>("Q5_3_2048_NewRecordLayer", &gameObject()))
            panel->initInfo(eng::bindTo(*this, [this] {
                haveLayer = false;
                haveNewRecordLayer = false;
            }));
        else
            haveLayer = haveNewRecordLayer = false;
    }
    checkLose();
    countIsChangeCard();
}

// Switches the danger warning on and off. awardTip remembers the current state, so repeated calls
// on a threatened board do not restart the sound or add a second blink timer.
void Q5_3_2048_3_Game1::checkLose() {
    if (gameLose || haveClean) return;
    eng::GameObject* warning = gameObject().find("gameAreaNode/jingjie");
    eng::GameObject* line = gameObject().find("gameAreaNode/jingjiexian");
    if (merge::lossWarning(board_)) {
        if (awardTip) return;
        awardTip = true;
        _showToolTip(true);
        Q5_3_2048_3_AudioManager::playSound("jingbao");
        if (warning) warning->setActive(true);
        if (line) line->setActive(true);
        const eng::ObjectHandle handle = line ? line->handle() : eng::ObjectHandle();
        // Each tick flips the line between shown and hidden. The timer id is kept so that the
        // branch below can stop the blinking once the board is out of danger.
        checkLoseLine_ = VoskarSDKTimer::Forever(eng::bindTo(*this,
                                                             [handle] {
                                                                 if (handle)
                                                                     handle->setActive(!handle->activeSelf());
                                                             }),
                                                 0.01f, 0.5f, 0, &gameObject());
        return;
    }
    _showToolTip(false);
    if (!awardTip) return;
    Q5_3_2048_3_AudioManager::stopAudio("jingbao");
    awardTip = false;
    if (warning) warning->setActive(false);
    if (line) line->setActive(false);
    VoskarSDKTimer::removeTimer(checkLoseLine_);
}
