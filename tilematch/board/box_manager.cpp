/*
 * Runs the collecting bar: tiles take slots, fly to them and vanish in triples once landed. tiles_
 * holds the handles and bar_ the entries and rules; both must change together, because one index
 * is used for both. addBox inserts into them and fresh starts the flights. Each landing returns
 * through land to judgeEliminate, which asks bar_ for the outcome and passes it to the level, the
 * hooks and the warning. Flights and timed callbacks hold handles, so they do nothing once their
 * target is gone.
 */
#include "tilematch/board/box_manager.h"

#include <algorithm>

#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "tilematch/board/cube_item.h"
#include "tilematch/board/cube_manager.h"
#include "tilematch/economy/zapi_i18n.h"
#include "tilematch/level/level_hooks.h"
#include "tilematch/level/level_manager.h"
#include "tilematch/shell/globe_val.h"
#include "tilematch/shell/module_start.h"
#include "tilematch/shell/zapi_func.h"

namespace {

// The bar also works outside the game scene; the steps that concern the board, the level and its
// hooks are then skipped.
bool inGameScene() {
    return ZaPi_Func::GetCurSceneName() == ZaPi_GlobeSceneVal::game;
}

// Null stands both for an empty handle and for an object without a CanvasGroup, so callers need
// only one check.
eng::CanvasGroup* groupOf(const eng::Handle<eng::GameObject>& object) {
    auto* found = object.get();
    return found ? found->getComponent<eng::CanvasGroup>() : nullptr;
}

}  // namespace

void ZaPi_BoxManager::awake() {
    instance = handleAs<ZaPi_BoxManager>();
}

void ZaPi_BoxManager::onDestroy() {
    // The warning pulse repeats without end, so it has to be stopped here.
    sequence_.kill();
    // Cleared only while it still points to this bar, so a bar destroyed late does not wipe out
    // its successor's entry.
    if (instance.get() == this) instance = {};
}

// Slots count from 0 and lie at equal steps along x: with a start of -300 and an interval of 100,
// slot 2 would be at -100.
eng::Vec3 ZaPi_BoxManager::slotPosition(int slot, bool gameLayout) {
    if (gameLayout) return {ZaPi_GlobeVal::cubeInitXInBox + ZaPi_GlobeVal::cubeIntervalXInBox * slot, 0, 0};
    return {ZaPi_GlobeVal::consumeCubeInitXInBox + ZaPi_GlobeVal::consumeCubeIntervalXInBox * slot, 0, 0};
}

// Gives each id a number in order of first appearance: "a", "b", "a" yield 0, 1, 0. The numbers
// already stored in bar_ depend on this order, so kinds_ is emptied only in init, together with
// bar_.
int ZaPi_BoxManager::kindOf(const std::string& id) {
    auto at = std::find(kinds_.begin(), kinds_.end(), id);
    if (at != kinds_.end()) return static_cast<int>(at - kinds_.begin());
    kinds_.push_back(id);
    return static_cast<int>(kinds_.size()) - 1;
}

// Returns -1 for a tile that is not in the bar; callers then leave the bar as it is.
int ZaPi_BoxManager::indexOf(const ZaPi_CubeItem& tile) const {
    // By address, also for a tile that is being destroyed (its handle already reads as empty).
    for (size_t i = 0; i < tiles_.size(); ++i)
        if (tiles_[i].weak().lock().get() == &tile) return static_cast<int>(i);
    return -1;
}

// Empties the bar for a new start. The children of each holder are copied before the loop, because
// destroying a child may change the holder's own list.
void ZaPi_BoxManager::init() {
    // The tiles go first: destroying them must not find them in the bar's lists.
    std::vector<eng::Handle<ZaPi_CubeItem>> old;
    old.swap(tiles_);
    bar_.clear();
    kinds_.clear();
    for (const auto& tile : old)
        if (auto* live = tile.get()) world().destroyImmediate(&live->gameObject());
    // Tiles a bomb took out of the bar belong to the level too.
    for (const auto& holder : {cubeParent, bombPa})
        if (auto* row = holder.get())
            for (const auto& child : std::vector<std::shared_ptr<eng::GameObject>>(row->children()))
                world().destroyImmediate(child.get());
    warn(false);
}

void ZaPi_BoxManager::addBox(ZaPi_CubeItem& tile) {
    eng::GameObject* row = cubeParent.get();
    if (!row) {
        eng::logError("ZaPi 收集栏缺少 cubeParent");
        return;
    }
    // The rules choose the place, which need not be the end. The same index then goes into tiles_
    // and the sibling order, so that the three orders agree.
    const zapi::BarAdd added = bar_.add(kindOf(tile.ID));
    tiles_.insert(tiles_.begin() + added.index, tile.handleAs<ZaPi_CubeItem>());
    // The loss is only marked here, while the tile is still on its way; judgeEliminate ends the
    // game when a landing reports it.
    if (added.loses && inGameScene())
        if (auto* level = ZaPi_LevelManager::instance.get()) level->ZaPiIsGameEnd = true;
    tile.setZaPiCanOperate(false);
    tile.takeTouches(false);
    tile.transform().setParent(&row->transform(), true);
    tile.transform().setSiblingIndex(added.index);
    // Set after the change of parent, which may alter the local scale.
    tile.transform().setLocalScale({1, 1, 1});
    fresh(1200);
    if (inGameScene())
        if (auto* board = ZaPi_CubeManager::instance.get()) board->freshHeightAndShader();
}

void ZaPi_BoxManager::fresh(float speed) {
    const std::vector<int> slots = bar_.fresh();
    // Handles copied: a landing inside a call may change the list.
    const std::vector<eng::Handle<ZaPi_CubeItem>> tiles = tiles_;
    // The flags are set on the whole row before the first move, because a move that lands at once
    // runs judgeEliminate inside this function.
    for (size_t i = 0; i < tiles.size() && i < slots.size(); ++i) {
        if (auto* tile = tiles[i].get()) tile->ZaPiWillEliminate = bar_.entries()[i].willEliminate;
    }
    // A negative slot means that the tile gets no new flight.
    for (size_t i = 0; i < tiles.size() && i < slots.size(); ++i)
        if (slots[i] >= 0)
            if (auto* tile = tiles[i].get()) setCubeIndex(*tile, slots[i], speed);
}

// Brings the flags on the tiles up to date without moving them.
void ZaPi_BoxManager::judgeWillEliminate() {
    bar_.judgeWillEliminate();
    for (size_t i = 0; i < tiles_.size(); ++i)
        if (auto* tile = tiles_[i].get()) tile->ZaPiWillEliminate = bar_.entries()[i].willEliminate;
}

void ZaPi_BoxManager::setCubeIndex(ZaPi_CubeItem& tile, int slot, float) {
    const eng::Vec3 target = slotPosition(slot, ZaPi_Func::GetCurSceneName() != ZaPi_GlobeSceneVal::consume);
    const float distance = eng::Vec3::distance(tile.transform().localPosition(), target);
    // The trail shows only on the first flight into the bar; a tile that has arrived shifts along
    // without it.
    if (!tile.ZaPiIsArrived)
        if (auto* trail = tile.effect.get()) trail->setActive(true);
    // The bar's row is not at world height 0 in this scene, so every move is the tile's own flight.
    eng::Handle<ZaPi_CubeItem> handle = tile.handleAs<ZaPi_CubeItem>();
    // The callback looks up tile and bar again at landing, since either may have been destroyed
    // during the flight.
    tile.moveBasaer(distance, target, [handle] {
        auto* landed = handle.get();
        auto* box = ZaPi_BoxManager::instance.get();
        if (!landed || !box) return;
        if (auto* trail = landed->effect.get()) trail->setActive(false);
        box->land(*landed);
    });
}

void ZaPi_BoxManager::land(ZaPi_CubeItem& tile) {
    // Set before judging, so that later shifts of this tile run without the trail.
    tile.ZaPiIsArrived = true;
    judgeEliminate(tile);
}

void ZaPi_BoxManager::judgeEliminate(ZaPi_CubeItem& landed) {
    const int index = indexOf(landed);
    // A tile can leave the bar during its flight; its landing then has no effect.
    if (index < 0) return;
    const zapi::BarLanding landing = bar_.land(index);
    const bool game = inGameScene();
    // Copied because Eliminate may take tiles out of tiles_ during the loop, while landing.removed
    // holds indexes into the list as it was at the landing.
    const std::vector<eng::Handle<ZaPi_CubeItem>> tiles = tiles_;
    // One landing can complete more than one triple: with 2, the hooks run twice and the level's
    // count rises by 2.
    for (int triple = 0; triple < landing.triples; ++triple) {
        if (game) {
            bool finished = false;
            if (ZaPi_LevelHooks::doOperate) finished = ZaPi_LevelHooks::doOperate(6, 1, 0, false);
            if (finished && ZaPi_LevelHooks::taskFinishedAni) ZaPi_LevelHooks::taskFinishedAni();
            if (ZaPi_LevelHooks::starBarOnTriple) ZaPi_LevelHooks::starBarOnTriple();
            // The count reaching the target wins at once: progress is stored before anything below plays.
            if (auto* level = ZaPi_LevelManager::instance.get())
                level->setZaPiActurallyEliminateNum(level->ZaPiActurallyEliminateNum() + 1);
        }
        zapi_module::play("zuhechenggong");
    }
    for (int removed : landing.removed)
        if (auto* tile = tiles[static_cast<size_t>(removed)].get()) tile->Eliminate({}, true);
    if (landing.triples > 0) {
        eng::Handle<ZaPi_BoxManager> self = handleAs<ZaPi_BoxManager>();
        // The remaining tiles close up after half a second. The warning goes off only if the live
        // tiles are then fewer than boxWarnNum.
        delayResovel(0.5f, [self] {
            auto* box = self.get();
            if (!box) return;
            box->fresh(1500);
            if (box->liveCount() < ZaPi_GlobeVal::boxWarnNum) box->warn(false);
        });
    }
    if (landing.warningOff && warnIsDoing) warn(false);
    if (!landing.lost || !game) return;
    auto* level = ZaPi_LevelManager::instance.get();
    // Checked after the triples are counted, because a win they bring may already have opened the
    // result; a loss must not follow it.
    if (level && level->ZaPiIsOpenResult) return;
    for (const auto& tile : tiles_)
        if (auto* t = tile.get()) t->SetZaPiState(ZaPi_ENUM_HeightLightType::SHADER, true);
    if (level) level->gameEnd(false);
}

void ZaPi_BoxManager::warn(bool on) {
    eng::CanvasGroup* group = groupOf(warnImg);
    if (warnImg) eng::killTweensOf(*warnImg.get());
    if (on) {
        if (!group) {
            eng::logError(" doFadeAni方法中Graphic组件不存在 ");
        } else if (!warnIsDoing) {
            eng::Handle<eng::CanvasGroup> handle = group->handleAs<eng::CanvasGroup>();
            // The old sequence is stopped before its variable is reused; otherwise nothing here
            // could stop it any more.
            sequence_.kill();
            sequence_ = eng::sequence();
            // One pulse lasts a second, half of it fading in and half fading out, and -1 repeats
            // it until it is killed.
            sequence_.append(eng::tweenFade(handle, 1, 0.5f))
                .append(eng::tweenFade(handle, 0, 0.5f))
                .setLoops(-1)
                .setTarget(warnImg);
        }
    } else {
        if (!group) {
            eng::logError(" opacityToZero方法中Graphic组件不存在 ");
        } else {
            // Stopped before the alpha is set, as a running fade would write its own value over
            // the 0.
            sequence_.kill();
            group->alpha = 0;
        }
    }
    warnIsDoing = on;
}

void ZaPi_BoxManager::noCubeCanRecallAni() {
    ZaPi_Func::ShowToast(ZaPi_i18nMgr::getString("noRecalCube"));
    eng::CanvasGroup* group = groupOf(lab_des);
    // The toast above does not depend on the label; without a CanvasGroup only the fade is left
    // out.
    if (!group) return;
    eng::Handle<eng::CanvasGroup> handle = group->handleAs<eng::CanvasGroup>();
    eng::killTweensOf(*group);
    eng::sequence()
        .append(eng::tweenFade(handle, 1, 1))
        .append(eng::tweenFade(handle, 0, 1))
        .setTarget(lab_des);
}

void ZaPi_BoxManager::sendBack(int index) {
    if (index < 0 || index >= static_cast<int>(tiles_.size())) return;
    if (auto* tile = tiles_[static_cast<size_t>(index)].get()) tile->reset();
}

void ZaPi_BoxManager::operateReset(int n) {
    n = std::min(n, static_cast<int>(tiles_.size()));
    // The last index is worked out anew on each pass. With 5 tiles and n = 3, and each reset
    // taking its tile out of the bar, indexes 4, 3 and 2 go back. An empty bar gives n = 0 and no
    // pass.
    for (int k = 0; k < n; ++k) sendBack(static_cast<int>(tiles_.size()) - 1);
}

// Brings the bar back into play in steps: after 0.6 seconds the rules reopen, then the board moves
// in, and when that ends the tiles light up and the last three go back. Outside the game scene
// only the reopening happens.
void ZaPi_BoxManager::beLight() {
    eng::Handle<ZaPi_BoxManager> self = handleAs<ZaPi_BoxManager>();
    delayResovel(0.6f, [self] {
        auto* box = self.get();
        if (!box) return;
        box->bar_.reopen();
        auto* board = ZaPi_CubeManager::instance.get();
        if (!board || !inGameScene()) return;
        board->setCubePaPosIn(
            [self] {
                // Looked up a second time, because the bar may have gone while the board was
                // moving.
                auto* b = self.get();
                if (!b) return;
                for (const auto& tile : b->tiles_)
                    if (auto* t = tile.get()) t->SetZaPiState(ZaPi_ENUM_HeightLightType::HEIGHT, true);
                if (auto* cubes = ZaPi_CubeManager::instance.get()) cubes->freshHeightAndShader();
                b->operateReset(3);
            },
            false);
    });
}

void ZaPi_BoxManager::doBombAni() {
    eng::GameObject* holder = bombAniPa.get();
    if (!holder) {
        eng::logError("ZaPi 收集栏缺少 bombAniPa");
        return;
    }
    for (const auto& child : holder->children()) {
        child->setActive(true);
        for (auto* burst : child->getComponentsInChildren<eng::ParticleEmitter>()) {
            // Cleared before playing, so a burst still running starts again from its beginning.
            burst->stopAndClear();
            burst->play();
        }
    }
}

void ZaPi_BoxManager::setCubeInBomb(ZaPi_CubeItem& tile, int) {
    eng::GameObject* holder = bombPa.get();
    if (!holder) {
        eng::logError("ZaPi 收集栏缺少 bombPa");
        return;
    }
    // A flight left running would end in land and judge a tile that is no longer in the bar.
    eng::killTweensOf(tile.gameObject());
    eng::killTweens(tile.moveTweenId());
    eng::killTweens(tile.colourTweenId());
    // Switched off by hand, because the callback that does this at landing is cancelled with the
    // flight.
    if (auto* trail = tile.effect.get()) trail->setActive(false);
    // Out of the bar's row it is out of the bar.
    takeOut(tile);
    tile.setZaPiCanOperate(false);
    tile.takeTouches(false);
    tile.transform().setParent(&holder->transform(), true);
}

void ZaPi_BoxManager::delayResovel(float seconds, std::function<void()> callback) {
    invoke(std::move(callback), seconds);
}

// Removes the tile from both lists at the same index. Calling it again for the same tile does
// nothing, so one taken out for the bomb can still pass through forget later.
void ZaPi_BoxManager::takeOut(ZaPi_CubeItem& tile) {
    const int index = indexOf(tile);
    if (index < 0) return;
    tiles_.erase(tiles_.begin() + index);
    bar_.remove(index);
}

// Also works for a tile already being destroyed, as indexOf compares addresses and does not need a
// live handle.
void ZaPi_BoxManager::forget(ZaPi_CubeItem& tile) {
    takeOut(tile);
}
