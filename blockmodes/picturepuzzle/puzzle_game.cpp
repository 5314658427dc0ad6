/*
 * Runs a picture-puzzle level from loading to the result dialog. start fills the pool, initStage
 * picks the level, levelReady parses it and initPanel lays out board and basket. From then on drag
 * events arrive through checkWoodToStage and dragEndCall, while hintFun flies a piece by itself;
 * both ways of placing go through sureSeatWood and then checkGameover, which takes an empty basket
 * as a solved level. A piece's parent, basket content or stageWrap, records where it lies, since
 * no method here writes seated pieces into the stage grid. Several delays are tuned to tween
 * lengths elsewhere in the class.
 */
#include "blockmodes/picturepuzzle/puzzle_game.h"

#include <algorithm>
#include <cmath>

#include "blockmodes/common/block_level_page.h"
#include "blockmodes/common/block_mode_store.h"
#include "blockmodes/picturepuzzle/puzzle_basket_item.h"
#include "blockmodes/picturepuzzle/puzzle_game_ui.h"
#include "blockmodes/picturepuzzle/puzzle_global.h"
#include "blockmodes/picturepuzzle/puzzle_sound.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/shine_effect.h"
#include "framework/audio_info.h"
#include "framework/common_init.h"
#include "framework/image_capture_tool.h"
#include "framework/kit/level_files.h"
#include "framework/kovi_tool.h"
#include "framework/res_mgr.h"
#include "framework/timer.h"
#include "hub/hub_payout.h"
#include "hub/hub_services.h"
#include "hub/hub_tutorial.h"
#include "hub/i18n/q5_block_i18n.h"
#include "hub/q5_block_figer_action.h"
#include "hub/q5_block_global.h"
#include "hub/q5_block_pool.h"

Q5_BPuzzle_Game* Q5_BPuzzle_Game::instance = nullptr;

namespace {

VoskarSDK_SoundTable soundTable() {
    VoskarSDK_SoundTable table;
    // Sounds of the mode's own folder have an empty folder name.
    const std::pair<const char*, const char*> sounds[] = {
        {"btn", "Q5_BLOCK"},
        {"pz_kaichang", ""},
        {"movefail", "Q5_BLOCK"},
        {"blockplace", "Q5_BLOCK"},
        {"coins_collect", "Q5_BLOCK"},
        {"overNewRecord", "Q5_BLOCK"},
        {"result_add_score", "Q5_BLOCK"},
        {"win", ""},
        {"best_score", "Q5_BLOCK"},
        {"bg", "Q5_BLOCK"},
    };
    for (const auto& [name, folder] : sounds) {
        // Only "bg" is flagged as music; the other entries get false for both flags.
        const bool music = std::string_view(name) == "bg";
        table.set(name, VoskarSDK_musInfo::ByKind(music, music, folder));
    }
    return table;
}

eng::Vec3 v3(eng::Vec2 p) {
    return {p.x, p.y, 0};
}

}  // namespace

// Can return null, which callers must check. The local transform is kept on re-parenting, so a
// reused object still has its old position and size until the caller sets them.
eng::GameObject* Q5_BPuzzle_Game::takeFromPool(const std::string& name, eng::GameObject* parent) {
    eng::GameObject* object = Q5_BLOCK_Pool::getNd(name);
    if (object && parent && object->parent() != parent)
        object->transform().setParent(&parent->transform(), false);
    return object;
}

Q5_BPuzzle_GameUI* Q5_BPuzzle_Game::GameUI() const {
    return gameObject().getComponent<Q5_BPuzzle_GameUI>();
}

// Many of the calls passed in capture a bare this, so they must not run after this component is
// gone; the game object is handed to the timer along with them.
void Q5_BPuzzle_Game::once(float delay, std::function<void()> call) {
    VoskarSDKTimer::Once(delay, std::move(call), &gameObject());
}

// The frame that carries the board's position and its fade group is the parent of stageWrap, not
// stageWrap itself; null once stageWrap is gone.
eng::GameObject* Q5_BPuzzle_Game::stageNode() const {
    eng::GameObject* wrap = stageWrap.get();
    return wrap ? wrap->parent() : nullptr;
}

Q5_BLOCK_FigerAction* Q5_BPuzzle_Game::finger() const {
    eng::GameObject* object = figer.get();
    return object ? object->getComponent<Q5_BLOCK_FigerAction>() : nullptr;
}

void Q5_BPuzzle_Game::awake() {
    instance = this;
}

// The comparison matters when a new controller has already run awake: destroying the old one must
// not clear the new one's pointer.
void Q5_BPuzzle_Game::onDestroy() {
    if (instance == this) instance = nullptr;
}

void Q5_BPuzzle_Game::start() {
    // Play resumes one past the last cleared level: with 4 cleared, level 5 is loaded. initStage
    // may still wrap this number.
    Q5_BPuzzle_Global::curLevel = Q5_BPuzzle_Global::clearedLevel() + 1;
    eng::logInfo("level:", Q5_BPuzzle_Global::curLevel);
    Q5_BPuzzle_Global::init();
    hub_services::clearAudioData();
    VoskarSDK_CommonInit::Init("Q5_BPuzzle", soundTable(), true, true, true);
    once(1.0f, [] { puzzle_sound::play("bg"); });
    Q5_BLOCK_Pool::clear();
    Q5_BLOCK_Pool::init({{"fixedBlock", {nullptr, "Q5_BPuzzle/prefab/fixedBlock"}},
                         {"blockItem", {nullptr, "Q5_BPuzzle/prefab/blockItem"}},
                         {"basketItem", {nullptr, "Q5_BPuzzle/prefab/basketItem"}},
                         {"stageBgItem", {nullptr, "Q5_BPuzzle/prefab/stageBgItem"}},
                         {"blockPlace", {nullptr, "Q5_BLOCK/prefab/item/blockShadow"}}},
                        {}, [self = handleAs<Q5_BPuzzle_Game>()] {
                            // The pool reports back through a handle, so a callback that arrives
                            // after this component is destroyed does nothing.
                            if (auto* game = self.get()) game->initStage();
                        });
}

// Entry point for the first level and again for the real level after the tutorial. It resets
// levelEnding_, without which checkGameover would ignore the new level's end.
void Q5_BPuzzle_Game::initStage() {
    levelEnding_ = false;
    // Past the last level play starts again from level 1; the label shows the level that is played.
    if (const auto level = puzzle::wrapLevel(Q5_BPuzzle_Global::curLevel))
        Q5_BPuzzle_Global::curLevel = *level;
    if (Q5_BPuzzle_GameUI* ui = GameUI()) ui->updateUI();
    if (eng::GameObject* photo = capture.get()) photo->setActive(false);
    Q5_BPuzzle_Global::gameStartDot();
    // While the flag is unset, guideIndex becomes 0 and levelReady swaps in the tutorial board. -1
    // stands for no tutorial.
    if (!Q5_BLOCK_Global::getBool(Q5_BPuzzle_Global::kGuideFlag)) {
        guideIndex = 0;
        if (Q5_BPuzzle_GameUI* ui = GameUI()) ui->showGuideAboutUI(false);
    }
    // levelPath is evaluated inside the callback, after getLevelConfig may have changed curLevel,
    // so the source name matches the level that was loaded.
    getLevelConfig([this](const std::string& text) {
        levelReady(text, puzzle::levelPath(Q5_BPuzzle_Global::curLevel));
    });
}

void Q5_BPuzzle_Game::getLevelConfig(std::function<void(const std::string&)> call) {
    kit::LevelText level = puzzle::levelCatalogue().load(Q5_BPuzzle_Global::curLevel, kit::readLevelFile);
    // The catalogue may place another level than the one asked for; curLevel follows it even when
    // the text is then refused.
    if (level.place) Q5_BPuzzle_Global::curLevel = level.place->level;
    if (!level) return refuseLevel(level.refusal);
    if (call) call(level.text);
}

// Common exit for a level that cannot be loaded or parsed. Pausing first keeps new drags from
// starting while the level page opens.
void Q5_BPuzzle_Game::refuseLevel(const std::string& why) {
    eng::logWarn("picture puzzle: ", why, "; back to the level page");
    Q5_BPuzzle_Global::isPause = true;
    openLevelPage();
}

void Q5_BPuzzle_Game::openLevelPage() {
    BlockLevelPage::open(block_level_modes::puzzle());
}

// The level's own file has to parse even when the tutorial board replaces it, so an unreadable
// file leads to the level page in both cases.
void Q5_BPuzzle_Game::levelReady(const std::string& text, const std::string& source) {
    auto level = puzzle::parseLevel(text, source);
    if (!level) return refuseLevel(source + " cannot be played");
    if (guideIndex >= 0) {
        auto guide = puzzle::parseLevel(guideData, "guideData");
        if (!guide) return refuseLevel("the tutorial level cannot be played");
        level = std::move(guide);
    }
    levelData = std::move(*level);
    initPanel();
    initGuide();
}

void Q5_BPuzzle_Game::initPanel() {
    n = levelData.rows();
    m = levelData.cols();
    // Everything placed below depends on this cell width, so it is computed before the origin, the
    // board and the pieces.
    woodWidth = puzzle::woodWidth(n, m);
    if (eng::GameObject* container = stageNode())
        container->transform().setLocalPosition(v3(puzzle::stageOrigin(n, m, woodWidth)));
    stage = levelData.stage;
    renderStage(levelData.stage);
    initBasket();
    // Drags are allowed from here on, although the board itself appears only when the fade-out
    // started by renderStage has ended.
    Q5_BPuzzle_Global::isPause = false;
}

// Fades the board out over 0.3 s, then hides its pooled objects and calls done. Without a fade
// group all of this happens at once, so callers cannot rely on done running later. done may be
// empty.
void Q5_BPuzzle_Game::clearStage(std::function<void()> done) {
    eng::GameObject* container = stageNode();
    auto* group = container ? container->getComponent<eng::CanvasGroup>() : nullptr;
    auto self = gameObject().handle();
    auto finish = [this, self, done = std::move(done)] {
        if (!self) return;
        for (eng::GameObject* box : {stageWrap.get(), bgBox.get()}) {
            if (!box) continue;
            // Objects are hidden by name and stay where they are. Shadows and basket pieces are
            // not touched, so those set up during the fade survive it.
            for (const auto& child : box->children())
                if (child->name() == "fixedBlock" || child->name() == "basketItem" ||
                    child->name() == "stageBgItem")
                    child->setActive(false);
        }
        if (done) done();
    };
    if (!group) return finish();
    eng::killTweensOf(*group);
    eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0.0f, 0.3f).onComplete(std::move(finish));
}

void Q5_BPuzzle_Game::renderStage(const puzzle::Grid& grid) {
    // The grid is captured by value because drawing waits for the old board to fade out, by which
    // time the caller has returned.
    clearStage([this, grid] {
        const float w = woodWidth;
        for (int r = 0; r < static_cast<int>(grid.size()); ++r) {
            for (int c = 0; c < static_cast<int>(grid[r].size()); ++c) {
                const int code = grid[r][c];
                // 0 is a hole in the board. Any other code gets a background tile, and 1 gets a
                // fixed block on top of it.
                if (code == 0) continue;
                const eng::Vec3 at = v3(getPoByConfig(r, c));
                if (eng::GameObject* bg = takeFromPool("stageBgItem", bgBox.get())) {
                    bg->transform().setLocalPosition(at);
                    // The background is drawn wider than the cell and the fixed block narrower: a
                    // cell of 74.5 gives 78.5 and 72.5 before snapping to pixels.
                    sizeAtRest(bg->transform(), w + 4);
                }
                if (code != 1) continue;
                if (eng::GameObject* block = takeFromPool("fixedBlock", stageWrap.get())) {
                    block->transform().setLocalPosition(at);
                    sizeAtRest(block->transform(), w - 2);
                }
            }
        }
        if (eng::GameObject* container = stageNode())
            if (auto* group = container->getComponent<eng::CanvasGroup>()) {
                eng::killTweensOf(*group);
                eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 1.0f, 0.3f);
            }
        // Releases the input mask that checkGameover put up while the tutorial board was being
        // cleared.
        showMask(false);
    });
}

void Q5_BPuzzle_Game::initBasket() {
    eng::GameObject* content = basketContent.get();
    if (!content) return;
    for (const auto& child : content->children())
        if (child->name() == "basketItem") child->setActive(false);
    for (const puzzle::Grid& matrix : levelData.block) {
        eng::GameObject* object = takeFromPool("basketItem", content);
        auto* piece = object ? object->getComponent<Q5_BPuzzle_BasketItem>() : nullptr;
        if (!piece) continue;
        object->transform().setLocalPosition({0, 0, 0});
        object->transform().setLocalScale({puzzle::kBasketScale, puzzle::kBasketScale, 1});
        // Sibling order follows the level's list. Since the pieces all start at x 0, the stable
        // sort in sortBasket keeps that order.
        object->transform().setAsLastSibling();
        piece->moving = false;
        piece->stage = this;
        piece->width = woodWidth;
        piece->data = matrix;
        piece->init();
    }
    puzzle_sound::play("pz_kaichang");
    content->transform().setSizeDelta(
        {puzzle::basketContentWidth(static_cast<int>(levelData.block.size())), 156});
    sortBasket(true);
}

std::vector<Q5_BPuzzle_BasketItem*> Q5_BPuzzle_Game::basketPieces(bool activeOnly) const {
    std::vector<Q5_BPuzzle_BasketItem*> pieces;
    if (eng::GameObject* content = basketContent.get())
        for (const auto& child : content->children())
            if ((!activeOnly || child->activeSelf()))
                if (auto* piece = child->getComponent<Q5_BPuzzle_BasketItem>()) pieces.push_back(piece);
    return pieces;
}

// Gives each piece its own tween id, so that a drag or a hint can stop this piece's slide without
// touching the others.
std::string Q5_BPuzzle_Game::tweenIdOf(const Q5_BPuzzle_BasketItem& piece) const {
    return eng::cat("puzzlePiece", piece.gameObject().instanceId());
}

// Gives the resting pieces their slots from left to right and scrolls the basket back to its
// start. Order follows the current local x, not the last slot, so the place where a piece is
// dropped can decide its new slot.
void Q5_BPuzzle_Game::sortBasket(bool anima) {
    // Undoes the unclipping done by raiseBasket, so each drag or flight has to end in a sort.
    clipBasket(true);
    auto pieces = basketPieces();
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const Q5_BPuzzle_BasketItem* a, const Q5_BPuzzle_BasketItem* b) {
                         return puzzle::basketCompare(a->gameObject().transform().localPosition().x,
                                                      b->gameObject().transform().localPosition().x) < 0;
                     });
    int k = 0;
    float slot = 0;
    float previousWidth = 0;
    for (Q5_BPuzzle_BasketItem* piece : pieces) {
        eng::GameObject& object = piece->gameObject();
        // A dragged or flying piece is passed over without counting, so the others close up and
        // leave no gap for it.
        if (object.name() != "basketItem" || !object.activeSelf() || piece->moving) continue;
        // With gap g and piece width w, the slots are g, then 2g + 0.37w, then 3g + 0.74w.
        slot = k == 0 ? puzzle::kSlotGap : slot + previousWidth * puzzle::kBasketScale + puzzle::kSlotGap;
        previousWidth = object.transform().sizeDelta().x;
        // ox and oy are also the place to which dragEndCall sends a piece that did not fit.
        piece->ox = slot;
        piece->oy = 0;
        const std::string id = tweenIdOf(*piece);
        if (anima) {
            eng::killTweens(id);
            auto handle = object.handle();
            // The delay grows by 0.02 s for each slot, so the pieces start one after another: the
            // first after 0.02 s, the third after 0.06 s.
            eng::sequence()
                .appendInterval(static_cast<float>(k + 1) * 0.02f)
                .append(
                    eng::tweenLocalMove(handle, {piece->ox, piece->oy, 0}, 0.3f).setEase(eng::Ease::OutSine))
                .join(eng::tweenScale(handle, puzzle::kBasketScale, 0.3f))
                .setId(id)
                .setTarget(handle);
        } else {
            object.transform().setLocalPosition({piece->ox, piece->oy, 0});
            object.transform().setLocalScale({puzzle::kBasketScale, puzzle::kBasketScale, 1});
        }
        ++k;
    }
    if (eng::GameObject* scroll = basketScroll.get())
        if (auto* rect = scroll->getComponent<eng::ScrollRect>())
            eng::tweenScrollHorizontal(rect->handleAs<eng::ScrollRect>(), 0.0f, 0.3f);
}

float Q5_BPuzzle_Game::stagePixels() {
    return puzzle::kDragScale * static_cast<float>(eng::Screen::width()) / eng::Screen::kReferenceWidth;
}

void Q5_BPuzzle_Game::sizeAtRest(eng::Transform& item, float units) {
    // Pictures are painted at their rectangle's size on the canvas; one under the stage frame's scale would
    // be resampled on every frame. So the rectangle holds the drawn size in whole pixels and the item's own
    // scale undoes the frame's.
    const float size = puzzle::pixelSnap(units, stagePixels()) * puzzle::kDragScale;
    item.setSizeDelta({size, size});
    item.setLocalScale({1 / puzzle::kDragScale, 1 / puzzle::kDragScale, 1});
}

eng::Vec2 Q5_BPuzzle_Game::getPoByConfig(int row, int col) const {
    return puzzle::cellCentre({row, col}, woodWidth);
}

std::optional<puzzle::Cell> Q5_BPuzzle_Game::getConfigByPo(eng::Vec2 p) const {
    return puzzle::anchorCell(p, woodWidth);
}

// Goes through world space because a dragged piece and the stage have different parents and
// scales. Without a stage frame the result is (0, 0).
eng::Vec2 Q5_BPuzzle_Game::anchorInStage(const Q5_BPuzzle_BasketItem& piece) const {
    eng::GameObject* container = stageNode();
    if (!container) return {};
    const eng::Vec3 world = piece.gameObject().transform().transformPoint(v3(piece.anchor()));
    const eng::Vec3 local = container->transform().inverseTransformPoint(world);
    return {local.x, local.y};
}

// Only adds shadows, so callers clear the old ones first. The cells are remembered for the
// comparison in checkWoodToStage.
void Q5_BPuzzle_Game::renderBlockPlace(const std::vector<puzzle::Cell>& cells) {
    shadowCells_ = cells;
    for (const puzzle::Cell& cell : cells) {
        eng::GameObject* shadow = takeFromPool("blockPlace", shadowBox.get());
        if (!shadow) continue;
        shadow->transform().setLocalPosition(v3(getPoByConfig(cell.row, cell.col)));
        sizeAtRest(shadow->transform(), woodWidth * 0.95f);
    }
}

void Q5_BPuzzle_Game::clearShadow() {
    // Must be emptied together with the shadows; otherwise checkWoodToStage would take the hidden
    // shadows for drawn ones and skip drawing them again.
    shadowCells_.clear();
    if (eng::GameObject* box = shadowBox.get())
        for (const auto& child : box->children()) child->setActive(false);
}

// Runs on each drag step. A piece that fits nowhere counts as having no cells, so leaving the
// board clears the shadows once and later steps return early.
void Q5_BPuzzle_Game::checkWoodToStage(Q5_BPuzzle_BasketItem& piece) {
    const auto cell = getConfigByPo(anchorInStage(piece));
    const auto cells = cell ? puzzle::fitCells(stage, *cell, piece.data) : std::nullopt;
    // Most drag steps stay over the same cells: the shadows drawn for them stay as they are.
    if (cells ? *cells == shadowCells_ : shadowCells_.empty()) return;
    clearShadow();
    if (cells) renderBlockPlace(*cells);
}

void Q5_BPuzzle_Game::dragEndCall(Q5_BPuzzle_BasketItem& piece) {
    if (sureSeatWood(piece)) {
        // The piece needs 0.1 s to land and change its parent; checked sooner, it would still
        // count as a basket piece.
        once(0.2f, [this] { checkGameover(); });
        clearShadow();
    } else {
        // Cleared before sortBasket, which passes over moving pieces and would leave this one
        // without a slot.
        piece.moving = false;
        eng::GameObject& object = piece.gameObject();
        const eng::Vec3 at = object.transform().localPosition();
        const float d = std::hypot(piece.ox - at.x, piece.oy - at.y);
        // The time grows by 0.1 s per 500 units but never drops below 0.1 s: 1000 units take 0.2
        // s, 300 take 0.1 s.
        const float time = std::max(0.1f, d / 500 * 0.1f);
        eng::tweenLocalMove(object.handle(), {piece.ox, piece.oy, 0}, time);
        eng::tweenScale(object.handle(), puzzle::kBasketScale, time);
        clearShadow();
        puzzle_sound::play("movefail");
        sortBasket(true);
    }
    // Brings the tutorial pointer back after a drop. When that drop solved the tutorial,
    // checkGameover at 0.2 s plus its 0.3 s wait has already set guideIndex to -1, and initGuide
    // returns.
    once(0.6f, [this] { initGuide(); });
}

// Returns true as soon as the piece fits, before it has landed: the change of parent happens 0.1 s
// later in the sequence. Callers must wait longer than that before they look at the basket.
bool Q5_BPuzzle_Game::sureSeatWood(Q5_BPuzzle_BasketItem& piece) {
    const auto cell = getConfigByPo(anchorInStage(piece));
    if (!cell) return false;
    const auto cells = puzzle::fitCells(stage, *cell, piece.data);
    const eng::Vec2 centre = getPoByConfig(cell->row, cell->col);
    // The anchor is the centre of the piece's first matrix position, so it is subtracted to find
    // the piece's own origin: cell centre (100, 50) and anchor (-37, 37) give (137, 13).
    const eng::Vec2 origin{centre.x - piece.anchor().x, centre.y - piece.anchor().y};
    if (eng::GameObject* marker = anchorNd.get()) marker->transform().setLocalPosition(v3(origin));
    if (!cells) return false;
    // Keeps sortBasket and hintFun from picking up the piece while it is still a child of the
    // basket. It stays set on the board.
    piece.moving = true;
    puzzle_sound::play("blockplace");
    eng::GameObject* marker = anchorNd.get();
    const eng::Vec3 target =
        marker ? marker->transform().position() : piece.gameObject().transform().position();
    auto handle = piece.gameObject().handle();
    auto self = gameObject().handle();
    const std::vector<puzzle::Cell> covered = *cells;
    eng::sequence()
        .append(eng::tweenMove(handle, target, 0.1f))
        .appendCallback([this, self, handle, origin, covered] {
            // Piece and controller are looked up again, since either may have been destroyed
            // during the flight.
            auto* seated = handle ? handle->getComponent<Q5_BPuzzle_BasketItem>() : nullptr;
            if (!self || !seated || !stageWrap) return;
            handle->transform().setParent(&stageWrap->transform(), true);
            // Exactly on the grid, whatever the flight's rounding.
            handle->transform().setLocalPosition(v3(origin));
            // The stage frame already carries the drag scale, so 1 here keeps the size the piece
            // had in the hand.
            handle->transform().setLocalScale({1, 1, 1});
            eng::GameObject* content = basketContent.get();
            // The fit test knows nothing of pieces already lying there, so overlapped ones are
            // sent back to the basket. They start from the new piece's position, and clearing
            // moving lets the sort below slide them into slots.
            for (Q5_BPuzzle_BasketItem* other : checkNdIsPlaceHolder(*seated, covered)) {
                if (!content) break;
                eng::Transform& t = other->gameObject().transform();
                t.setParent(&content->transform(), true);
                t.setPosition(handle->transform().position());
                other->moving = false;
            }
            sortBasket(true);
            Kovi_Tool::vibrateHeavy();
        })
        .setTarget(handle);
    return true;
}

// Finds seated pieces that share a cell with the given ones. The piece itself is left out, because
// it has already been moved under stageWrap when this runs and would otherwise evict itself.
std::vector<Q5_BPuzzle_BasketItem*> Q5_BPuzzle_Game::checkNdIsPlaceHolder(
    const Q5_BPuzzle_BasketItem& piece, const std::vector<puzzle::Cell>& cells) const {
    std::vector<Q5_BPuzzle_BasketItem*> found;
    eng::GameObject* wrap = stageWrap.get();
    if (!wrap) return found;
    for (const auto& child : wrap->children()) {
        if (!child->activeSelf()) continue;
        auto* other = child->getComponent<Q5_BPuzzle_BasketItem>();
        if (!other || other == &piece) continue;
        const auto origin = getConfigByPo(anchorInStage(*other));
        if (origin && puzzle::coversAny(other->data, *origin, cells)) found.push_back(other);
    }
    return found;
}

std::optional<puzzle::Cell> Q5_BPuzzle_Game::getNMBlockInStage(const Q5_BPuzzle_BasketItem& piece) const {
    return puzzle::homeOf(stage, piece.data);
}

// Flies the first resting basket piece to its home cell. The home is looked up before payment, so
// a hint that cannot be carried out costs nothing.
void Q5_BPuzzle_Game::hintFun() {
    const bool tutorial = guideIndex != -1;
    const std::string key = "hint";
    Q5_BPuzzle_BasketItem* piece = nullptr;
    for (Q5_BPuzzle_BasketItem* candidate : basketPieces())
        if (!candidate->moving) {
            piece = candidate;
            break;
        }
    const auto home = piece ? getNMBlockInStage(*piece) : std::nullopt;
    // Nothing to fly, nothing to pay.
    if (!home || !basketContent || !anchorNd) return;
    // Paid before the piece flies: an own hint first, else the coins, taken now.
    const auto pay = puzzle::hintPayment(tutorial, Q5_BPuzzle_Global::getPropNumByKey(key, 0),
                                         hub_payout::wallet(), Q5_BPuzzle_Global::propPrice(key));
    if (pay == puzzle::HintPay::Refused) {
        hub_services::showToast(Q5_BLOCK_i18nMgr::getString("notcoin"));
        return;
    }
    // The same call reads the count when given 0 and takes one hint away when given -1.
    if (pay == puzzle::HintPay::Owned) Q5_BPuzzle_Global::getPropNumByKey(key, -1);
    showMask(true);
    // Covers the 0.7 s flight plus the 0.1 s landing. checkGameover follows at about 0.82 s, so
    // the mask it raises is not taken down by this timer.
    once(0.8f, [this] { showMask(false); });
    eng::logInfo("hint in");
    eng::logInfo(home->row, "--", home->col);
    anchorNd->transform().setLocalPosition(v3(puzzle::cellCorner(*home, woodWidth)));
    const eng::Vec3 corner =
        basketContent->transform().inverseTransformPoint(anchorNd->transform().position());
    const eng::Vec2 a = piece->anchor();
    const float s = puzzle::kDragScale;
    // Puts the scaled anchor on the cell's centre, half a cell right of and below the corner. With
    // width 74, scale 0.85, anchor (-37, 37) and corner (0, 0), the target is (62.9, -62.9).
    const eng::Vec3 to{corner.x - s * a.x + s * woodWidth / 2, corner.y - s * a.y - s * woodWidth / 2, 0};
    raiseBasket();
    auto handle = piece->gameObject().handle();
    auto self = gameObject().handle();
    // A slide from an earlier sort would fight the flight over the same position and scale.
    eng::killTweens(tweenIdOf(*piece));
    eng::sequence()
        .append(eng::tweenLocalMove(handle, to, 0.7f))
        .join(eng::tweenScale(handle, s, 0.7f))
        .appendCallback([this, self, handle] {
            auto* flown = handle ? handle->getComponent<Q5_BPuzzle_BasketItem>() : nullptr;
            if (!self || !flown) return;
            // The flight ends only near the grid in the basket's frame; this finds the cell, puts
            // the piece exactly on it and moves it to the stage.
            sureSeatWood(*flown);
            once(7.0f / 60.0f, [this] { checkGameover(); });
        })
        .setTarget(handle);
}

namespace {

void storeGuideFlag(const std::string& key) {
    Q5_BLOCK_Global::setBool(key, true);
}

}  // namespace

// Points the finger from the first resting piece to its home cell and draws shadows there. It is
// called after each drop as well as at the start, and does nothing outside the tutorial or when
// the basket has no resting piece.
void Q5_BPuzzle_Game::initGuide() {
    if (guideIndex != 0 || levelData.level != "move") return;
    Q5_BPuzzle_BasketItem* piece = nullptr;
    for (Q5_BPuzzle_BasketItem* candidate : basketPieces())
        if (!candidate->moving) {
            piece = candidate;
            break;
        }
    const auto home = piece ? getNMBlockInStage(*piece) : std::nullopt;
    if (!home || !anchorNd) return;
    anchorNd->transform().setLocalPosition(v3(puzzle::cellCorner(*home, woodWidth)));
    hub_tutorial::show(gameObject(),
                       {.flag = Q5_BPuzzle_Global::kGuideFlag,
                        .steps = {hub_tutorial::drag(piece->gameObject(), *anchorNd, "placed", {100, -110})}},
                       finger(), storeGuideFlag);
    // renderBlockPlace does not remove older shadows, and this method can run several times for
    // one board.
    clearShadow();
    if (const auto cells = puzzle::fitCells(stage, *home, piece->data)) renderBlockPlace(*cells);
}

// Ends the tutorial, whether it was solved or skipped, and loads the real level. A second call
// returns at once.
void Q5_BPuzzle_Game::skipGuide() {
    if (guideIndex == -1) return;
    // Has to come before initStage, which reads the same flag and would set guideIndex back to 0
    // if it were still unset.
    hub_tutorial::finish(gameObject(), Q5_BPuzzle_Global::kGuideFlag, storeGuideFlag);
    // levelReady swaps in the tutorial board for any index from 0 up, so this too must precede
    // initStage.
    guideIndex = -1;
    initStage();
    once(0.6f, [this] {
        if (Q5_BPuzzle_GameUI* ui = GameUI()) ui->showGuideAboutUI(true);
    });
    hideFinger();
    clearShadow();
}

// Runs after each seated piece. Evicted pieces are back in the basket by then, so an empty basket
// means that no piece was pushed out.
void Q5_BPuzzle_Game::checkGameover() {
    if (!basketPieces().empty() || levelEnding_) return;
    eng::logInfo("finish");
    // Several delayed checks can be pending at once; the flag lets only the first of them end the
    // level.
    levelEnding_ = true;
    if (guideIndex >= 0) {
        clearStage();
        showMask(true);
        // Waits as long as the fade-out of clearStage, so the tutorial board is gone before the
        // next one is loaded.
        once(0.3f, [this] { skipGuide(); });
        return;
    }
    hideFinger();
    showMask(true);
    // Shine, then the banner for 1.5 s, then the result dialog. The mask stays up throughout and
    // is lifted only when the dialog exists.
    playerStageShiny([this] {
        Q5_BPuzzle_Global::showUiPrefabCommon("textLevelUp", true, [this](eng::GameObject& banner) {
            auto bannerHandle = banner.handle();
            once(1.5f, [this, bannerHandle] {
                // The banner is held by handle because something else may have destroyed it during
                // the wait.
                if (bannerHandle) bannerHandle->world().destroy(bannerHandle.get());
                Q5_BPuzzle_Global::showUiPrefabCommon("gameover", true, [this](eng::GameObject&) {
                    showMask(false);
                    clearStage();
                });
            });
        });
    });
}

// Photographs the finished board and plays the shine on the picture instead of on the separate
// cells. done is scheduled only once the photo is showing.
void Q5_BPuzzle_Game::playerStageShiny(std::function<void()> done) {
    eng::GameObject* container = stageNode();
    eng::GameObject* photoCanvas = CaptureCanvas.get();
    auto* camera = myCamera ? myCamera->getComponent<eng::Camera>() : nullptr;
    if (!container || !photoCanvas || !camera) {
        eng::logWarn("picture puzzle: no capture camera; the level does not end");
        return;
    }
    eng::GameObject* home = container->parent();
    // The board is moved to the photo canvas and layer just for the capture. Keeping its world
    // placement leaves it where the player sees it.
    container->transform().setParent(&photoCanvas->transform(), true);
    container->setLayerRecursively(kPhotoLayer);
    eng::TextureRef texture =
        ImageCaptureTool::Capture(*camera, eng::Screen::width(), eng::Screen::height(), true);
    // Layer and parent are restored before the texture is tested, so a failed capture still leaves
    // the board in its usual place.
    container->setLayerRecursively(kUiLayer);
    if (home) container->transform().setParent(&home->transform(), true);
    showMask(true);
    eng::GameObject* photo = capture.get();
    auto* image = photo ? photo->getComponent<eng::RawImage>() : nullptr;
    if (!texture || !image) {
        eng::logWarn("picture puzzle: the photo of the stage failed; the level does not end");
        return;
    }
    photo->setActive(true);
    image->texture = texture;
    photo->transform().setSizeDelta(
        {static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    float scale = 1;
    const int w = std::max(1, eng::Screen::width());
    if (eng::Screen::height() / w > 1)
        scale = gameObject().transform().rect().h / static_cast<float>(eng::Screen::height());
    photo->transform().setLocalScale({scale, scale, 1});
    auto photoHandle = photo->handle();
    once(0.3f, [photoHandle] {
        if (!photoHandle) return;
        photoHandle->transform().setAsLastSibling();
        if (auto* shine = photoHandle->getComponent<eng::ShineEffect>()) shine->play();
    });
    // The shine starts at 0.3 s, which leaves it 2 s before done moves on to the banner.
    once(2.3f, std::move(done));
}

// Showing the mask also moves it above its siblings, so it covers whatever was raised since it was
// last used.
void Q5_BPuzzle_Game::showMask(bool show) {
    eng::GameObject* mask = topMask.get();
    if (!mask) return;
    mask->setActive(show);
    if (show) mask->transform().setAsLastSibling();
}

// Keeps the world placement, so the piece does not jump when picked up. As a basket child again it
// stops the level from counting as solved, and no grid needs updating.
void Q5_BPuzzle_Game::liftFromStage(Q5_BPuzzle_BasketItem& piece) {
    if (eng::GameObject* content = basketContent.get())
        piece.gameObject().transform().setParent(&content->transform(), true);
}

void Q5_BPuzzle_Game::clipBasket(bool clip) {
    if (eng::GameObject* scroll = basketScroll.get())
        if (eng::GameObject* view = scroll->find("viewport"))
            if (auto* mask = view->getComponent<eng::RectMask>()) mask->setEnabled(clip);
}

void Q5_BPuzzle_Game::raiseBasket() {
    // A dragged or flying piece stays in the basket's content until it is seated: out of the frame's clip.
    clipBasket(false);
    if (eng::GameObject* scroll = basketScroll.get())
        if (eng::GameObject* parent = scroll->parent()) parent->transform().setAsLastSibling();
    // Raising the basket would put it above an active mask, which must stay on top while a hint is
    // flying.
    if (topMask && topMask->activeSelf()) topMask->transform().setAsLastSibling();
}

// The finger may be absent, in which case there is nothing to hide.
void Q5_BPuzzle_Game::hideFinger() {
    if (Q5_BLOCK_FigerAction* hand = finger()) hand->hide();
}
