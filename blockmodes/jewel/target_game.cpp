/*
 * Runs the jewel mode's scene and keeps its views in step with the rules model in game_. A level
 * is loaded by initStage, which starts the model, deals the tray and draws the board. A dropped
 * piece is first tried on a copy by pieceDropped, then placed for real by seat, whose clear plan
 * goes to playClear. The model changes at once while views follow on timers and tweens: freed
 * jewels fly through flyTarget and count only in jewelLanded. flyTargetNum, the number of jewels
 * in flight, holds back both the game-over check and the next guide step.
 */
#include "blockmodes/jewel/target_game.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <nlohmann/json.hpp>

#include "blockmodes/classic/classic_sound.h"
#include "blockmodes/classic/normal_basket_item.h"
#include "blockmodes/classic/normal_game_ui.h"
#include "blockmodes/classic/normal_guide_mgr.h"
#include "blockmodes/classic/normal_i18n.h"
#include "blockmodes/classic/rules/classic_board.h"
#include "blockmodes/classic/rules/classic_clear.h"
#include "blockmodes/classic/rules/classic_props.h"
#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/jewel/rules/jewel_result.h"
#include "blockmodes/jewel/target_block_item.h"
#include "blockmodes/jewel/target_game_ui.h"
#include "blockmodes/jewel/target_global.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/audio_info.h"
#include "framework/audio_mgr.h"
#include "framework/common_init.h"
#include "framework/kit/level_files.h"
#include "framework/kovi_tool.h"
#include "framework/res_mgr.h"
#include "framework/timer.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/hub_tutorial.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_coin_mgr.h"
#include "hub/q5_block_figer_action.h"
#include "hub/q5_block_global.h"
#include "hub/q5_block_pool.h"
#include "hub/rules/block_check.h"

Q5_BTarget_Game* Q5_BTarget_Game::instance = nullptr;

namespace {

// The nine-grid sounds from the hub's folder, then the jewel mode's three from its own.

VoskarSDK_SoundTable soundTable() {
    VoskarSDK_SoundTable table = classic_sound::familyTable("Q5_BLOCK");
    table.set("wupsa_ice", VoskarSDK_musInfo(0.3f, false, false));
    table.set("jewel_get2", VoskarSDK_musInfo(1, false, false));
    table.set("jewel_end", VoskarSDK_musInfo(1, false, false));
    return table;
}

// The keys are the names by which this code asks for views, as in place("frozenItem", ...), so a
// key and its uses must change together.
std::map<std::string, Q5_BLOCK_Pool::PoolItem> poolTable() {
    return {
        {"blockItem", {nullptr, "Q5_BTarget/prefab/blockItem"}},
        {"basketItem", {nullptr, Q5_BTarget_Game::jewelProfile().basketItem}},
        {"frozenItem", {nullptr, "Q5_BTarget/prefab/frozenItem"}},
        {"frozenAnima", {nullptr, "Q5_BTarget/prefab/frozenAnima"}},
        {"jewelIdle", {nullptr, "Q5_BTarget/prefab/jewelIdle"}},
        {"blockShadow", {nullptr, "Q5_BLOCK/prefab/item/blockShadow"}},
        {"placeAnima", {nullptr, "Q5_BLOCK/prefab/item/placeAnima"}},
        {"fadeBgItem", {nullptr, "Q5_BLOCK/prefab/item/fadeBgItem"}},
        {"tipItem", {nullptr, "Q5_BLOCK/prefab/item/tipItem"}},
        {"blockStar", {nullptr, "Q5_BLOCK/prefab/item/blockStar"}},
        {"comboAnima_en", {nullptr, "Q5_BLOCK/prefab/item/comboAnima_en"}},
        {"comboAnima_zh", {nullptr, "Q5_BLOCK/prefab/item/comboAnima_zh"}},
        {"blockFlyStar", {nullptr, "Q5_BLOCK/prefab/item/blockFlyStar"}},
        {"clearPartic", {nullptr, "Q5_BLOCK/prefab/item/clearPartic"}},
    };
}

// The jewel mode's own three clips live in its folder (the audio manager's table names them); the rest are
// the block family's.
void playSound(std::string_view name) {
    if (name == "wupsa_ice" || name == "jewel_get2" || name == "jewel_end")
        VoskarSDK_AudioMgr::GetInstance().PlayAudio(name);
    else
        classic_sound::play(name);
}

// The index is 0 or more while the guide runs, even just past its last step, and skipGuide sets it
// to -1.
bool inTutorial(int guideIndex) {
    return guideIndex >= 0;
}

}  // namespace

const ClassicModeProfile& Q5_BTarget_Game::jewelProfile() {
    // Built on the first call and shared after that, so the returned reference stays valid.
    static const ClassicModeProfile profile = [] {
        ClassicModeProfile p;
        p.rows = n;
        p.cols = m;
        p.itemWidth = itemWidth;
        p.catalogue = "Q5_BTarget/config/blockItem";
        p.boxLines = true;
        p.basketItem = "Q5_BTarget/prefab/basketItem";
        p.pieceSprite = "jewel_block";
        p.guideName = "target";
        p.darkRowDelay = 0.06f;
        p.starKeepsScale = true;
        return p;
    }();
    return profile;
}

BlockTrayHud* Q5_BTarget_Game::hud() const {
    return GameUI();
}

bool Q5_BTarget_Game::starMayFly(float barRate) const {
    return barRate < 1 && !inTutorial(guideIndex);
}

eng::Vec2 Q5_BTarget_Game::waveCentre() const {
    return getPoByConfig(4, 4, BlockCode::Empty);
}

// A cell under a jewel lights the jewel's one view, which stands on the jewel's top-left cell.
Q5_BLOCK_BlockItem* Q5_BTarget_Game::litViewAt(int row, int col) const {
    Q5_BTarget_BlockItem* view = getNdByNM(row, col);
    const BlockStage& stage = game_.stage();
    const int code = stage.at(row, col);
    // Reached for the cells of a larger jewel other than its top-left one, which have no view of
    // their own.
    if (!view && jewel::isJewelCode(code))
        if (auto topLeft = jewel::queryMainBlock(stage, row, col, code))
            view = getNdByNM(topLeft->n, topLeft->m);
    return view;
}

// Unlike litViewAt this does not look for the jewel's main cell, so it gives null for the other
// cells of a larger jewel.
eng::GameObject* Q5_BTarget_Game::cellViewAt(int row, int col) const {
    Q5_BTarget_BlockItem* view = getNdByNM(row, col);
    return view ? &view->gameObject() : nullptr;
}

classic::GravityPass Q5_BTarget_Game::magnetPass() {
    return game_.magnetPass();
}

Q5_BTarget_GameUI* Q5_BTarget_Game::GameUI() const {
    return gameObject().getComponent<Q5_BTarget_GameUI>();
}

void Q5_BTarget_Game::awake() {
    instance = this;
    findBoardParts("jewel scene", jewel::kStagingSlot + 1);
    topBox_ = findPart("jewel scene", "stage/topBox");
}

void Q5_BTarget_Game::start() {
    // The level after the highest won one: with 6 stored, level 7 plays, kept within the valid
    // range by clampLevel.
    Q5_BTarget_Global::curLevel = jewel::clampLevel(Q5_BTarget_Global::unlockLevel() + 1);
    Q5_BTarget_Global::cubeRotating = false;
    if (eng::GameObject* reader = gameObject().find("guideMgr"))
        if (auto* guideReader = reader->getComponent<Q5_BNormal_GuideMgr>())
            guideReader->init(profile().guideName);
    Q5_BTarget_Global::init();
    Q5_BTarget_Global::screenRect = gameObject().transform().rect();
    loadCatalogue("jewel scene");
    Q5_BLOCK_Check::scoreCheck = true;
    VoskarSDK_CommonInit::Init("Q5_BTarget", soundTable(), true, true, true);
    once(1.0f, [] { classic_sound::play("bg"); });
    fillPool(poolTable());
}

void Q5_BTarget_Game::startContinuation() {
    // The guide runs only while its flag is unset and it has steps. The index must be set before
    // initStage, which chooses between a guide board and a level by it.
    if (!Q5_BTarget_Global::getBool(Q5_BTarget_Global::localKey::GAME_GUIDE) && guideSteps() > 0) {
        guideIndex = 0;
        if (GameUI()) GameUI()->showGuideAboutUI(false);
    }
    initStage();
    // Read after initStage, because that is where a level is found playable or refused.
    Q5_BTarget_Global::isPause = levelRefused_;
    ready_ = true;
}

void Q5_BTarget_Game::onDestroy() {
    // Only clears the pointer if it still refers to this object, so a newer scene that has already
    // registered itself keeps its entry.
    if (instance == this) instance = nullptr;
}

// ---- board -------------------------------------------------------------------------------------------

Q5_BTarget_BlockItem* Q5_BTarget_Game::getNdByNM(int row, int col) const {
    eng::GameObject* wrap = stageWrap_.get();
    if (!wrap) return nullptr;
    for (const auto& child : wrap->children()) {
        if (!child->activeSelf() || child->name() != "blockItem") continue;
        auto* view = child->getComponent<Q5_BTarget_BlockItem>();
        if (view && view->n == row && view->m == col) return view;
    }
    return nullptr;
}

// The same search for the ice overlay, which lives in the top box and not under the stage.
Q5_BTarget_FrozenItem* Q5_BTarget_Game::getTopNdByNM(int row, int col) const {
    eng::GameObject* box = topBox_.get();
    if (!box) return nullptr;
    for (const auto& child : box->children()) {
        if (!child->activeSelf() || child->name() != "frozenItem") continue;
        auto* ice = child->getComponent<Q5_BTarget_FrozenItem>();
        if (ice && ice->n == row && ice->m == col) return ice;
    }
    return nullptr;
}

// Hides every view of the board and then, unless onlyClear is set, draws the model's stage anew.
// The jewel total is counted again from the jewels drawn, which replaces any total set before the
// call.
void Q5_BTarget_Game::renderStage(bool onlyClear) {
    eng::GameObject* wrap = stageWrap_.get();
    if (!wrap) return;
    for (const auto& child : wrap->children()) {
        if (child->name() != "blockItem") continue;
        hideChildren(child.get());
        child->setActive(false);
    }
    hideChildren(topBox_.get());
    if (onlyClear) return;
    Q5_BTarget_Global::targetColl.total = 0;
    const BlockStage& stage = game_.stage();
    for (int r = 0; r < stage.rows(); ++r) {
        for (int c = 0; c < stage.cols(); ++c) {
            const int code = stage.at(r, c);
            if (code == BlockCode::Empty || code == jewel::kHoleCode) continue;
            const int k = jewel::jewelSize(code);
            // Done before the test that skips the covered cells of a larger jewel, since ice lies
            // on each cell: an iced 2x2 jewel has one jewel view and four overlays.
            if (game_.board().iced(r, c)) {
                if (eng::GameObject* ice = place("frozenItem", topBox_.get(), {r, c}, 1)) {
                    ice->transform().setSizeDelta({81, 81});
                    if (auto* overlay = ice->getComponent<Q5_BTarget_FrozenItem>()) {
                        overlay->n = r;
                        overlay->m = c;
                    }
                }
            }
            const bool drawn = code == BlockCode::Block || code == BlockCode::Star || code >= 11;
            // Of a jewel with side 2 or more only the cell accepted by checkMoreCellRender is
            // drawn, so it gets one view and is counted once.
            if (!drawn || (code >= 11 && k >= 2 && !jewel::checkMoreCellRender(stage, r, c, code))) continue;
            eng::GameObject* object = placePoint("blockItem", wrap, getPoByConfig(r, c, code), 1);
            auto* view = object ? object->getComponent<Q5_BTarget_BlockItem>() : nullptr;
            if (!view) continue;
            object->transform().setSizeDelta({79, 79});
            // The code must be in place before initType, which reads it to pick the sprite and
            // scale.
            view->n = r;
            view->m = c;
            view->code = code;
            view->initType();
            if (code == BlockCode::Star) putStarOn(*object);
            if (view->isJewel()) {
                ++Q5_BTarget_Global::targetColl.total;
                if (eng::GameObject* idle = takeFromPool("jewelIdle", object)) {
                    idle->setName("jewelIdle");
                    idle->transform().setLocalPosition({0, 0, 0});
                    idle->transform().setLocalScale({1, 1, 1});
                }
            }
        }
    }
    if (Q5_BTarget_GameUI* ui = GameUI()) ui->updateTarget();
}

// Loads the played level and passes it to the callback. False means that the catalogue refused it
// or its entry did not parse; the callback has not run then, and the caller must deal with the
// refusal.
bool Q5_BTarget_Game::getLevelConfig(const std::function<void(const jewel::JewelLevel&)>& call) {
    const kit::LevelText level =
        jewel::levelCatalogue().load(Q5_BTarget_Global::playedLevel(), kit::readLevelFile);
    if (!level) {
        eng::logWarn("jewel: ", level.refusal);
        return false;
    }
    auto record = jewel::parseLevelEntry(level.text, level.place->file, level.place->entry);
    if (!record) return false;
    call(*record);
    return true;
}

// The order matters: the model starts before initBasket deals from it, and the gem type is set
// before renderStage, whose jewels take their colour from it.
void Q5_BTarget_Game::levelStart(const jewel::JewelLevel& level) {
    levelRefused_ = false;
    Q5_BTarget_Global::curScore = 0;
    game_.start(level.content);
    Q5_BTarget_Global::curGemType = level.jewelType;
    initBasket();
    checkClearPropCanUse();
    Q5_BTarget_GameUI* ui = GameUI();
    if (ui) ui->updateUI();
    eng::logInfo("goal:", level.jewelNumber);
    Q5_BTarget_Global::targetColl = {0, level.jewelNumber};
    if (ui) ui->updateTarget();
    renderStage(false);
    // Copied after renderStage, because drawing the board recounts the total.
    Q5_BTarget_Global::TargetChallenge.cur = Q5_BTarget_Global::targetColl.cur;
    Q5_BTarget_Global::TargetChallenge.total = Q5_BTarget_Global::targetColl.total;
}

// A level that cannot be played is not started: the player goes back to the level list (or home from
// the daily challenge, which has no list).
void Q5_BTarget_Game::levelRefused() {
    levelRefused_ = true;
    Q5_BTarget_Global::isPause = true;
    // Clears the views of the board before, so that it does not show behind the level list.
    renderStage(true);
    if (Q5_BTarget_Global::ChallengeMode) {
        Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
        return;
    }
    Q5_BTarget_Global::showUiPrefabCommon("levelPage", true);
}

void Q5_BTarget_Game::initStage() {
    Q5_BTarget_GameUI* ui = GameUI();
    // Forgets the win stored for the last run, so that storeDecidedWin can act again when the same
    // level is replayed.
    Q5_BTarget_Global::storedWinLevel = -1;
    if (!inTutorial(guideIndex)) {
        if (!getLevelConfig([this](const jewel::JewelLevel& level) { levelStart(level); })) levelRefused();
    } else if (const Q5_BNormal_GuideMgr* reader = guide(); reader && guideIndex < guideSteps()) {
        // Shown only until renderStage below counts the jewels really on the guide board.
        Q5_BTarget_Global::targetColl = {0, 6};
        if (ui) {
            ui->updateUI();
            ui->updateTarget();
        }
        game_.start(BlockStage::fromRows(reader->config[static_cast<size_t>(guideIndex)].stage));
        renderStage(false);
        initBasket();
        checkClearPropCanUse();
    }
    Q5_BTarget_Global::gameStartDot();
}

// ---- tray --------------------------------------------------------------------------------------------

void Q5_BTarget_Game::initBasket() {
    if (!basketBox_) return;
    recycleTraySeats();
    dealFromModel();
    initBasketViews();
    once(0.3f, [this] {
        initGuide();
        basketMoveGuide();
    });
}

// Makes the tray views again from what the model holds, without a new deal. The sound plays only
// if at least one piece was made.
void Q5_BTarget_Game::initBasketViews() {
    eng::GameObject* tray = basketBox_.get();
    if (!tray) return;
    recycleTraySeats();
    int made = 0;
    for (int slot = 0; slot < classic::kTraySeats; ++slot)
        if (createBasketItem(slot, *tray, slot)) ++made;
    basketCreateTimes += made;
    if (made > 0) classic_sound::play("blocknew");
    updateBaskets();
}

void Q5_BTarget_Game::seat(Q5_BNormal_BasketItem* piece, BlockCell landing) {
    if (!piece || !piece->data) return;
    const bool tutorial = inTutorial(guideIndex);
    Kovi_Tool::vibrateMedium();
    auto& modelPiece = game_.slot(piece->slot);
    if (!modelPiece) return;
    // The view's current shape and star are written to the model first, so that what lands is the
    // piece as the player sees it.
    modelPiece->shape = piece->data;
    modelPiece->star = piece->currentStar();
    // Copied now because the view is recycled before the seat number is last used.
    const int slot = piece->slot;
    auto outcome = game_.place(slot, landing);
    piece->recycNd(true);
    pieceViews_[static_cast<size_t>(slot)] = {};
    if (!outcome) return;

    // Each covered cell gets a view, even one that this move clears, because playClear needs a
    // view to animate. That is why playClear comes after this loop.
    for (const BlockCell& cell : outcome->covered) {
        eng::GameObject* object = place("blockItem", stageWrap_.get(), cell, 1);
        if (auto* view = object ? object->getComponent<Q5_BTarget_BlockItem>() : nullptr) {
            object->transform().setSizeDelta({79, 79});
            view->n = cell.n;
            view->m = cell.m;
            view->code = BlockCode::Block;
            view->initType();
            if (outcome->starCell == cell) {
                putStarOn(*object);
                view->code = BlockCode::Star;
            }
        }
        if (eng::GameObject* flash =
                placePoint("placeAnima", animaBox_.get(),
                           getPoByConfig(cell.n, cell.m, BlockCode::Empty) + eng::Vec2(0, 6), 1)) {
            flash->transform().setSizeDelta({81, 81});
            // The timer may fire after the object is gone, so it holds a handle and tests it
            // instead of keeping the pointer.
            auto handle = flash->handle();
            if (auto* image = flash->getComponent<eng::UiImage>()) {
                image->color.a = 1;
                eng::tweenFade(image->handleAs<eng::UiImage>(), 0.0f, 0.4f);
            }
            once(1.0f, [handle] {
                if (handle) handle->setActive(false);
            });
        }
    }
    // The bonus is held back here; playClear sets the full score when lines are cleared, so the
    // bonus shows together with the clear.
    Q5_BTarget_Global::curScore = game_.score() - outcome->clear.bonus;
    if (!tutorial) {
        once(0.1f, [this] {
            updateBaskets();
            checkGameover();
        });
    } else if (!outcome->covered.empty()) {
        hideFinger();
        hideTip();
        // After the last step the index equals guideSteps(), which still counts as tutorial.
        // Jewels landing before skipGuide runs therefore open no result.
        ++guideIndex;
        if (guideIndex < guideSteps()) {
            once(0.8f, [this] { nextGuideStepWhenLanded(); });
        } else {
            if (auto* skip = gameObject().find("top/skip")) skip->setActive(false);
            once(2.8f, [this] { skipGuide(); });
        }
    }
    playClear(outcome->clear);
    once(0.5f, [this] { saveGameArchive(); });
}

// The move is decided when the piece is let go: when it frees the last jewels the level is won now, and is
// stored now, not when the glide, the jewels' flight and the dialog have played (a kill in between would
// lose a win the player saw).
void Q5_BTarget_Game::pieceDropped(const Q5_BNormal_BasketItem& piece, BlockCell landing) {
    if (inTutorial(guideIndex) || Q5_BTarget_Global::ChallengeMode || !piece.data) return;
    // Worked out on a copy, so the real model is untouched until seat places the piece.
    jewel::JewelGame settled = game_;
    auto& modelPiece = settled.slot(piece.slot);
    if (!modelPiece) return;
    modelPiece->shape = piece.data;
    modelPiece->star = piece.currentStar();
    const auto outcome = settled.place(piece.slot, landing);
    if (!outcome) return;
    const int freed = outcome->clear.jewelsFreed();
    const auto& coll = Q5_BTarget_Global::targetColl;
    // Landed, flying and newly freed jewels together decide the win. With 6 in total, 3 landed, 1
    // in flight and 2 freed by this move the level is won, though the counter still shows 3.
    if (freed > 0 && coll.cur + flyTargetNum + freed >= coll.total) storeDecidedWin();
}

// Stores the unlocked level and the award of a win, at most once per start of a level:
// storedWinLevel marks it as done until initStage resets it. The caller has already decided the
// win, so 1 of 1 is passed to get the winning result.
void Q5_BTarget_Game::storeDecidedWin() {
    const int level = Q5_BTarget_Global::curLevel;
    if (Q5_BTarget_Global::storedWinLevel == level) return;
    const int unlocked = Q5_BTarget_Global::unlockLevel();
    const jewel::LevelResult result = jewel::decideLevelResult(1, 1, level, unlocked);
    // Winning an older level leaves the unlocked level as it was, so nothing is written.
    if (result.unlockLevel != unlocked)
        block_store::setString(Q5_BTarget_Global::localKey::UNLOCK_LEVEL, std::to_string(result.unlockLevel));
    hub_payout::store(hub_payout::coins(result.award));  // a win of no award stores nothing
    Q5_BTarget_Global::storedWinLevel = level;
    Q5_BTarget_Global::storedWinAward = result.award;
}

// A jewel still flying from the last step keeps its view until it lands: drawn earlier, the next board
// would take that view from the pool while the flight still carries it off and hides it.
void Q5_BTarget_Game::nextGuideStepWhenLanded() {
    // Asks again every 0.1 s until the last flying jewel has landed.
    if (flyTargetNum > 0) {
        once(0.1f, [this] { nextGuideStepWhenLanded(); });
        return;
    }
    initStage();
}

// ---- clearing ----------------------------------------------------------------------------------------

bool Q5_BTarget_Game::checkClear(float) {
    const jewel::JewelClearPlan plan = game_.clearLines();
    playClear(plan);
    return !plan.lines.empty();
}

// Animates a plan that the model has already carried out, so it changes views, score and counters
// but not the board. Broken ice vanishes and leaves its jewel, freed jewels fly to the goal, and
// blocks shrink away in a wave from the anchor.
void Q5_BTarget_Game::playClear(const jewel::JewelClearPlan& plan) {
    constexpr float kSpeed = 1500;
    const bool tutorial = inTutorial(guideIndex);
    const eng::Vec3 anchor = anchorNd_ ? anchorNd_->transform().localPosition() : eng::Vec3{};
    for (const jewel::CellStep& step : plan.steps) {
        const BlockCell cell = step.cell;
        // Steps follow each other by 0.03 s along a line: index 4 starts after 0.12 s.
        const float lineDelay = 0.03f * static_cast<float>(step.index);
        if (step.kind == jewel::CellStepKind::IceBreak) {
            playSound("wupsa_ice");
            if (Q5_BTarget_BlockItem* view = getNdByNM(cell.n, cell.m))
                view->setStatus(Q5_BLOCK_BlockItem::normal);
            Q5_BTarget_FrozenItem* ice = getTopNdByNM(cell.n, cell.m);
            if (!ice) continue;
            auto iceHandle = ice->gameObject().handle();
            once(lineDelay, [this, iceHandle] {
                if (!iceHandle) return;
                const eng::Vec3 at = iceHandle->transform().localPosition();
                iceHandle->setActive(false);
                eng::GameObject* burst = placePoint("frozenAnima", animaBox_.get(), {at.x, at.y}, 1);
                if (!burst) return;
                burst->transform().setLocalScale({0.6f, 0.6f, 1});
                auto handle = burst->handle();
                eng::tweenScale(handle, 1.3f, 0.4f).setEase(eng::Ease::OutQuad);
                if (auto* group = burst->getComponent<eng::CanvasGroup>()) {
                    group->alpha = 1;
                    eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0.0f, 0.6f).setDelay(0.3f);
                }
                once(1.0f, [handle] {
                    if (handle) handle->setActive(false);
                });
            });
            continue;
        }
        Q5_BTarget_BlockItem* view = getNdByNM(cell.n, cell.m);
        if (!view) {
            eng::logWarn(eng::cat(cell.n, "--", cell.m, "--error"));
            continue;
        }
        if (step.kind == jewel::CellStepKind::Jewel) {
            if (step.size >= 2) {
                eng::logInfo(view->code, "---", step.size);
                // 99 is off the board, so getNdByNM cannot return a view that is leaving. The
                // coordinates are changed at once, also for a small jewel whose flight starts
                // later.
                view->n = 99;
                view->m = 99;
                flyTarget(view);
            } else {
                view->n = 99;
                view->m = 99;
                auto handle = view->gameObject().handle();
                once(lineDelay, [this, handle] {
                    if (handle) flyTarget(handle->getComponent<Q5_BTarget_BlockItem>());
                });
            }
            continue;
        }
        view->setStatus(Q5_BLOCK_BlockItem::light);
        view->n = 99;
        const eng::Vec3 at = view->transform().localPosition();
        // The wave runs at 1500 units a second: a block 300 units from the anchor goes after 0.2
        // s.
        const float delay = eng::Vec2::distance({at.x, at.y}, {anchor.x, anchor.y}) / kSpeed;
        auto handle = view->gameObject().handle();
        eng::sequence()
            .appendInterval(delay)
            .appendCallback([this, handle, cell, tutorial] {
                eng::GameObject* object = handle.get();
                if (!object) return;
                // Read when the wave arrives and before the children are hidden below. In the
                // tutorial no star flies and the count of stars on the board stays.
                if (!tutorial && carriesStar(*object)) {
                    Q5_BTarget_Global::stageStarNum = std::max(0, Q5_BTarget_Global::stageStarNum - 1);
                    flyStar(cell);
                }
                const eng::Vec3 where = object->transform().localPosition();
                clearSpark({where.x, where.y});
            })
            .append(eng::tweenScale(handle, 0.0f, 0.3f))
            .appendCallback([handle] {
                if (!handle) return;
                // The star and other children are switched off too, so that they do not show when
                // the view is used again.
                for (const auto& child : handle->children()) child->setActive(false);
                handle->setActive(false);
            })
            .setTarget(handle);
    }
    // Without a cleared line there is no bonus, sound, combo or task to count.
    if (plan.lines.empty()) return;
    for (const BlockCell& cell : plan.bonusStars) flyStar(cell);
    hideChildren(animaBox_.get(), "placeAnima");
    Q5_BTarget_Global::curScore = game_.score();
    classic_sound::play(plan.sound);
    showCombo(plan.lineCount());
    Q5_BLOCK_Global::addTaskNumBat("achieve", "clear_", 1);
    once(0.5f, [this] {
        // As many empty cells as the board has cells means that it was cleared completely, which
        // plays the stage animation.
        if (Q5_BLOCK_Check::getStageEmptyNum(game_.stage()) == n * m) playStageAnima();
        checkClearPropCanUse();
    });
}

// Sends a freed jewel to the goal. It raises flyTargetNum and the end of the sequence lowers it in
// jewelLanded, so the two must stay paired: a flight that did not land would block the game-over
// check.
void Q5_BTarget_Game::flyTarget(Q5_BTarget_BlockItem* view) {
    if (!view || view->code < 10) return;
    Q5_BTarget_GameUI* ui = GameUI();
    eng::GameObject* box = topBox_.get();
    eng::GameObject* goal = ui ? ui->targetGoal() : nullptr;
    eng::GameObject& object = view->gameObject();
    playSound("jewel_get2");
    ++flyTargetNum;
    // Moved to the top box with its place on screen kept, so it leaves the stage's children and
    // can cross the board. The goal's position is then converted to the new parent's space;
    // without a goal the jewel stays where it is.
    if (box) object.transform().setParent(&box->transform(), true);
    const eng::Vec3 from = object.transform().localPosition();
    const eng::Vec3 to =
        goal && object.parent()
            ? object.parent()->transform().inverseTransformPoint(goal->transform().position())
            : from;
    // 900 units a second plus up to 0.02 s at random, so that jewels freed together do not land at
    // quite the same moment. 450 units take 0.5 to 0.52 s.
    const float d =
        eng::Vec2::distance({from.x, from.y}, {to.x, to.y}) / 900.0f + 0.02f * eng::random().value();
    view->n = 99;
    view->m = 99;
    object.transform().setAsLastSibling();
    view->setStatus(Q5_BLOCK_BlockItem::normal);
    // Must come before the new sequence is made, or older tweens on the view would work against
    // it.
    eng::killTweensOf(object);
    // The jewel reaches the goal at d + 0.6 s, after three parts of 0.2 s and the move, so the
    // goal reacts while the jewel is shrinking onto it.
    once(d + 0.75f, [this] {
        if (Q5_BTarget_GameUI* hud = GameUI()) hud->playGoalAnima();
    });
    const float s = object.transform().localScale().x;
    auto handle = object.handle();
    eng::sequence()
        .append(eng::tweenScale(handle, s + 0.5f, 0.2f).setEase(eng::Ease::OutSine))
        .append(eng::tweenScale(handle, s + 0.2f, 0.2f))
        .appendInterval(0.2f)
        .append(eng::tweenLocalMove(handle, to, d).setEase(eng::Ease::InOutSine))
        .append(eng::tweenScale(handle, 1.08f, 0.2f))
        .append(eng::tweenScale(handle, 0.9f, 0.3f))
        .appendCallback([this, handle] { jewelLanded(handle); })
        .setTarget(handle);
}

// Ends a flight: the view is hidden and returned to the stage, and only now does the collected
// count rise. The last landing opens the result.
void Q5_BTarget_Game::jewelLanded(eng::Handle<eng::GameObject> view) {
    // Kept from going below zero, since replayGame resets the counter and a flight may end after
    // that.
    flyTargetNum = std::max(0, flyTargetNum - 1);
    if (view) {
        for (const auto& child : view->children()) child->setActive(false);
        view->setActive(false);
        if (eng::GameObject* wrap = stageWrap_.get()) view->transform().setParent(&wrap->transform(), false);
    }
    Kovi_Tool::vibrateMedium();
    playSound("jewel_end");
    auto& coll = Q5_BTarget_Global::targetColl;
    ++coll.cur;
    if (Q5_BTarget_GameUI* ui = GameUI()) ui->updateTarget();
    // isOvered lets the result open only once per run. The tutorial is left out because its steps
    // lead on by themselves.
    if (coll.cur == coll.total && !inTutorial(guideIndex) && !isOvered) {
        Q5_BTarget_Global::isPause = true;
        isOvered = true;
        eng::logInfo("收集完成");
        backAllBlockToSeat();
        openResult();
    }
    // checkGameover refuses to act while a jewel is in flight, so the check it skipped is made up
    // for here.
    if (flyTargetNum == 0) checkGameover();
}

// Used for a win and a loss alike; the counts are copied first so that TargetChallenge holds this
// run's final numbers when the panel opens.
void Q5_BTarget_Game::openResult() {
    Q5_BTarget_Global::TargetChallenge.cur = Q5_BTarget_Global::targetColl.cur;
    Q5_BTarget_Global::TargetChallenge.total = Q5_BTarget_Global::targetColl.total;
    Q5_BTarget_Global::showUiPrefabCommon(Q5_BTarget_Global::ChallengeMode ? "challOver" : "gameover", true);
}

void Q5_BTarget_Game::checkGameover() {
    // A jewel in flight may still complete the level, so a stuck tray is not judged before it
    // lands.
    if (flyTargetNum > 0 || !trayJustEnded(false)) return;
    darkenBoard();
    classic_sound::play("block_dark");
    backAllBlockToSeat();
    auto end = [this] {
        openResult();
        hideFinger();
    };
    // The mask is handed the closing step to run; without a UI that step runs directly, so the
    // result still opens.
    if (Q5_BTarget_GameUI* ui = GameUI())
        ui->showOverMask(end, "over_tip_desc");
    else
        end();
}

// ---- props -------------------------------------------------------------------------------------------

void Q5_BTarget_Game::switchRotateClick() {
    switchRotate();
}

// The magnet is offered as long as the board is not completely empty. The flag is only as fresh as
// the last call, so this is called after a level starts and after lines clear.
void Q5_BTarget_Game::checkClearPropCanUse() {
    if (Q5_BTarget_GameUI* ui = GameUI()) {
        ui->magnetIsCan = Q5_BLOCK_Check::getStageEmptyNum(game_.stage()) != n * m;
        ui->updatemagnet();
    }
}

namespace {

// Given to the hub tutorial as its way of writing, so the flag goes through this mode's own
// settings.
void storeGuideFlag(const std::string& key) {
    Q5_BTarget_Global::setBool(key, true);
}

}  // namespace

// Points the finger from the first piece in the tray to the step's goal cell and lights its tip
// area. It does nothing outside the guide's steps, and the finger is left out if the step names no
// cell or the tray has no piece.
void Q5_BTarget_Game::initGuide() {
    if (guideIndex < 0 || guideIndex >= guideSteps()) return;
    const auto& step = guide()->config[static_cast<size_t>(guideIndex)];
    if (Q5_BTarget_GameUI* ui = GameUI()) ui->showGuideTip("jewel");
    Q5_BLOCK_FigerAction* hand = finger();
    Q5_BNormal_BasketItem* first = nullptr;
    for (int slot = 0; slot < classic::kTraySeats && !first; ++slot) first = pieceInSlot(slot);
    if (hand && first && step.figerGoal.size() >= 2) {
        const float cell = itemWidth * 0.852f;
        // The first two numbers are the goal cell and the optional next two an offset in cells.
        // {4, 4, 1, 2} aims at cell_4_4 moved by (cell, -2 * cell).
        const float dx = step.figerGoal.size() > 2 ? static_cast<float>(step.figerGoal[2]) : 0.0f;
        const float dy = step.figerGoal.size() > 3 ? static_cast<float>(step.figerGoal[3]) : 0.0f;
        if (eng::GameObject* target =
                gameObject().find(eng::cat("board/grid/cell_", step.figerGoal[0], "_", step.figerGoal[1])))
            hub_tutorial::show(gameObject(),
                               {.flag = Q5_BTarget_Global::localKey::GAME_GUIDE,
                                .steps = {hub_tutorial::drag(first->gameObject(), *target, "placed",
                                                             eng::Vec2(dx * cell, -dy * cell))}},
                               hand, storeGuideFlag);
    }
    if (!step.tipArea.empty()) showTipLight(step.tipArea);
}

// Ends the guide, whether all its steps were played or not, and marks it as done. The index
// becomes -1 before replayGame runs 0.6 s later, so initStage then loads a real level and not a
// guide board.
void Q5_BTarget_Game::skipGuide() {
    if (auto* skip = gameObject().find("top/skip")) skip->setActive(false);
    hub_tutorial::finish(gameObject(), Q5_BTarget_Global::localKey::GAME_GUIDE, storeGuideFlag);
    guideIndex = -1;
    once(0.3f, [this] {
        if (GameUI()) GameUI()->showGuideAboutUI(true);
        if (Q5_BTarget_Global::cubeRotating) switchRotate();
    });
    once(0.6f, [this] { replayGame(); });
    hideTip();
    hideFinger();
}

// ---- saved game, replay ------------------------------------------------------------------------------

// The running level's record; this mode never reads it back (every level starts from its file).
void Q5_BTarget_Game::saveGameArchive() {
    // Once the result is open isPause is set, so a save still waiting on its timer writes nothing.
    if (inTutorial(guideIndex) || Q5_BTarget_Global::isPause) return;
    nlohmann::ordered_json record;
    record["stage"] = game_.stage().toRows();
    record["score"] = game_.score();
    nlohmann::ordered_json basket = nlohmann::ordered_json::array();
    // Only occupied seats are written, by shape id, so the list does not tell which seat a piece
    // was in. The staging slot is kept apart and is null when empty.
    for (int slot = 0; slot < classic::kTraySeats; ++slot)
        if (const auto& piece = game_.slot(slot); piece && piece->shape) basket.push_back(piece->shape->id);
    record["basket"] = basket;
    const auto& parked = game_.slot(jewel::kStagingSlot);
    record["staging"] =
        parked && parked->shape ? nlohmann::ordered_json(parked->shape->id) : nlohmann::ordered_json();
    record["bestIsShow"] = false;
    block_store::setString(Q5_BTarget_Global::localKey::GAME_ARCHIVE, eng::dumpJson(record));
}

// Starts the current level afresh. Counters, tray views and effects of the last run are cleared
// before initStage deals and draws again, so nothing of them mixes with the new board.
void Q5_BTarget_Game::replayGame() {
    isOvered = false;
    flyTargetNum = 0;
    Q5_BTarget_Global::curScore = 0;
    Q5_BTarget_Global::stageStarNum = 0;
    basketCreateTimes = 0;
    for (Q5_BNormal_BasketItem* piece : activePieces()) piece->recycNd(true);
    // Dropped after the pieces are recycled, so that no seat still refers to a view that has gone
    // back to the pool.
    for (auto& view : pieceViews_) view = {};
    hideChildren(animaBox_.get());
    renderStage(true);
    initStage();
    if (Q5_BTarget_GameUI* ui = GameUI()) {
        ui->bestIsShow = false;
        ui->updateProp();
        ui->updateStarPro(false);
    }
    // Set after initStage, as in startContinuation: a refused level keeps the game paused and a
    // playable one lifts the pause set by the result.
    Q5_BTarget_Global::isPause = levelRefused_;
    showStagingHint(true);
}
