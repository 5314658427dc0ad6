/*
 * Sets up the scene, starts or restores a game, lends out piece views and writes the save. start()
 * runs setInfo, _Initialize and intGameInfo in that order; the last chooses between startFresh and
 * restoreSavedBoard, and a game that goes ahead passes through callBack, which deals the first
 * cards and plays the opening. board_ holds the numbers and views_ the object shown for each cell;
 * they are written separately, so a change to one needs the matching change to the other. The
 * storeSettled methods work out a move's result on a copy of board_ and save it ahead of the
 * animation.
 */
#include "numbermerge/board_game.h"

#include <cmath>

#include "engine/core/checked_number.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/owned_call.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/prefs/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "framework/audio_mgr.h"
#include "framework/coin_data.h"
#include "framework/common_init.h"
#include "framework/common_simple_tool.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "numbermerge/board_panels.h"
#include "numbermerge/fly_coins.h"
#include "numbermerge/merge_board_config.h"
#include "numbermerge/merge_config.h"
#include "numbermerge/merge_data.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/merge_keys.h"
#include "numbermerge/merge_sound.h"
#include "numbermerge/piece_views.h"
#include "numbermerge/rules/board_record.h"
#include "numbermerge/rules/chain.h"
#include "numbermerge/rules/piece_style.h"
#include "numbermerge/template_cache.h"

// Set in awake and cleared in onDestroy. Code outside the controller, such as the touch handlers,
// reaches the game through it and has to test it for null.
Q5_3_2048_3_Game1* Q5_3_2048_3_Game1::instance = nullptr;

namespace {

VoskarSDK_StorageMgr& store() {
    return VoskarSDK_StorageMgr::GetInstance();
}

}  // namespace

eng::Random& Q5_3_2048_3_Game1::dealRandom() {
    return eng::random();
}

// Prepares sound, shared services and stored data. With isToghterGame set, the sound, common and
// coin set-up is skipped, while data, names and language are still prepared.
void Q5_3_2048_3_Game1::prepareScene() {
    VoskarSDK_AudioMgr::GetInstance().ClearAudioData();
    VoskarSDK_CommonSimpleTool::HideLoading();
    VoskarSDK_GlobalValue::GameName = "Q5_3_2048_3";
    if (!Q5_3_2048_3_Config::isToghterGame) {
        // Loads the sounds first, because the Init call after it hands over the registry's
        // soundInfo.
        Q5_3_2048_3_AudioManager::loadAudio(merge_sound::kFolder);
        VoskarSDK_CommonInit::Init("Q5_3_2048_3", Q5_3_2048_3_AudioManager::registry().soundInfo, true);
        VoskarSDK_CoinData::OnInit();
        Q5_3_2048_Config::initName();
    }
    Q5_3_2048_3_Data::initData();
    Q5_3_2048_Config::initName();
    Q5_3_2048_ComRes_i18nMgr::checkInit();
}

// Looks up a scene node by path and logs a missing one. The result may be null; awake turns that
// into an empty handle.
eng::GameObject* Q5_3_2048_3_Game1::node(std::string_view path) const {
    eng::GameObject* found = gameObject().find(path);
    if (!found) eng::logWarn("number merge: the scene has no ", path);
    return found;
}

void Q5_3_2048_3_Game1::awake() {
    instance = this;
    auto handle = [this](std::string_view path) {
        eng::GameObject* found = node(path);
        return found ? found->handle() : eng::Handle<eng::GameObject>();
    };
    bgPanlNode_ = handle("bgPanlNode");
    mapNode_ = handle("gameAreaNode/maskNode/mapArea/mapNode");
    recordLable_ = handle("topNode/record/recordLable");
    scoreLable_ = handle("topNode/scoreNode/scoreLable");
    coinLable_ = handle("topNode/coin/coinLable");
    goldNodePos_ = handle("topNode/coin/goldNodePos");
    firePanlNode_ = handle("launcher/firePanlNode");
    firePanlNode1_ = handle("launcher/firePanlNode1");
    touchArea_ = handle("TouchArea");
    // Parent for views that are not in use. It is inactive, so whatever is parked below it stays
    // out of sight.
    eng::GameObject* pool = world().createObject("pool", &gameObject());
    pool->setActive(false);
    poolRoot_ = pool->handle();
}

void Q5_3_2048_3_Game1::onDestroy() {
    // Cleared only if it still points here: when a new scene's controller has already registered
    // itself, the old one must not wipe that out.
    if (instance == this) instance = nullptr;
}

// Runs a call once after a delay, bound to this controller and with its timer on the game object.
// Delayed work that captures this should go through here or use bindTo itself.
void Q5_3_2048_3_Game1::once(float delay, std::function<void()> call) {
    VoskarSDKTimer::Once(delay, eng::bindTo(*this, std::move(call)), &gameObject());
}

void Q5_3_2048_3_Game1::setLabel(eng::Handle<eng::GameObject>& label, const std::string& text) {
    if (!label) return;
    if (auto* t = label->getComponent<eng::Text>()) t->setText(text);
}

void Q5_3_2048_3_Game1::refreshCoins() {
    setLabel(coinLable_, std::to_string(Q5_3_2048_3_Data::getCoin()));
}

eng::Vec3 Q5_3_2048_3_Game1::cellPos(int row, int col) const {
    const merge::Vec at = Q5_3_2048_3_Config::geometry.cellPos(row, col);
    return {at.x, at.y, 0};
}

// Views are stored row by row: with five columns, say, row 2, column 3 is index 13. There is no
// range check, so the cell must be on the board; a cell of -1, -1 would give a huge index.
eng::GameObject* Q5_3_2048_3_Game1::viewAt(merge::CellPos cell) const {
    return views_[static_cast<size_t>(cell.row * merge::kCols + cell.col)].get();
}

// The reverse of viewAt, by searching the slots. With five columns, index 13 gives row 13 / 5 = 2
// and column 13 % 5 = 3. A null view has to be ruled out, as it would match the first empty slot.
std::optional<merge::CellPos> Q5_3_2048_3_Game1::cellOf(const eng::GameObject* view) const {
    for (size_t i = 0; i < views_.size(); ++i)
        if (view && views_[i].get() == view)
            return merge::CellPos{static_cast<int>(i) / merge::kCols, static_cast<int>(i) % merge::kCols};
    return std::nullopt;
}

Q5_3_2048_3_Piece* Q5_3_2048_3_Game1::pieceAt(merge::CellPos cell) const {
    eng::GameObject* view = viewAt(cell);
    return view ? view->getComponent<Q5_3_2048_3_Piece>() : nullptr;
}

// Records which view stands in a cell; null empties the slot. The view held before is not
// released, and board_ is left alone.
void Q5_3_2048_3_Game1::setView(merge::CellPos cell, eng::GameObject* view) {
    views_[static_cast<size_t>(cell.row * merge::kCols + cell.col)] =
        view ? view->handle() : eng::Handle<eng::GameObject>();
}

// Lends out a piece view, from the free list if possible and otherwise from the template. Returns
// null if neither gives one, so callers have to check.
eng::GameObject* Q5_3_2048_3_Game1::takePiece() {
    eng::GameObject* view = nullptr;
    // A handle in the list can have gone empty, so entries are dropped until a live view turns up
    // or the list runs out.
    while (!freeViews_.empty() && !view) {
        view = freeViews_.back().get();
        freeViews_.pop_back();
    }
    if (!view)
        view = Q5_3_2048_3_GameManager::GetInstance().getTemplateByName("Prefabs", "Q5_3_2048_3_Piece",
                                                                        poolRoot_.get());
    if (!view) return nullptr;
    view->transform().setParent(&mapNode_->transform(), false);
    view->transform().setSiblingIndex(1);
    // A reused view still carries the state of its last use. Scale, rotation, coin, selection
    // frame, movement and tapping are reset here, so that callers need to set just position and
    // value.
    view->transform().setLocalScale({1, 1, 1});
    view->transform().setLocalRotation(0);
    view->setActive(true);
    if (auto* piece = view->getComponent<Q5_3_2048_3_Piece>()) {
        piece->showCoin(false);
        piece->showChooseKuang(false);
        piece->pieceStop();
        piece->setTappable(false);
    }
    return view;
}

// Parks a view for reuse. The caller must empty its slot in views_ and release it once only: a
// view listed twice would be lent to two cells.
void Q5_3_2048_3_Game1::releasePiece(eng::GameObject* view) {
    if (!view) return;
    // Tweens go first; one still running would move the view after it has been lent out again.
    eng::killTweensOf(*view);
    view->setActive(false);
    view->transform().setParent(&poolRoot_->transform(), false);
    freeViews_.push_back(view->handle());
}

// ---------------------------------------------------------------- start

void Q5_3_2048_3_Game1::start() {
    // The pulse is found by its id and not through an object, so one left over from an earlier
    // round is ended here as well.
    eng::killTweens("tipLable");
    // The order matters: setInfo loads the templates and sizes from which _Initialize makes the
    // preview and finger, and intGameInfo then places the pieces.
    setInfo();
    _Initialize();
    intGameInfo();
    firstClick = true;
    canFire = true;
}

void Q5_3_2048_3_Game1::setInfo() {
    Q5_3_2048_3_GameManager::GetInstance().loadAllTemplate("Prefabs");
    Q5_3_2048_3_Config::scaleNum = 1;
    if (bgPanlNode_) {
        const eng::Vec2 size = bgPanlNode_->transform().size();
        // Stored before the board geometry is used further down, where the strips take their
        // height from it.
        Q5_3_2048_3_Config::bgPanlSize = {size.x, size.y};
    }
    // The callback asks for instance instead of capturing this, because the configuration is
    // static and can outlast this controller.
    Q5_3_2048_3_Config::initInfo([] {
        if (instance) instance->_toolUseEvent();
    });
    Q5_3_2048_FlyCoinsAction::initCoin(poolRoot_.get());
    // Reads true when nothing is stored, so the guide appears on the first run. The flag is
    // cleared before the layer opens, which keeps it from returning on the next load.
    if (store().GetBool(merge_keys::GuideSign, true, false)) {
        store().SetBool(merge_keys::GuideSign, false, false);
        if (eng::GameObject* guide = Q5_3_2048_3_GameManager::GetInstance().getTemplateByName(
                "layer", "Q5_3_2048_3_GameGuidLayer", &gameObject())) {
            guide->transform().setSiblingIndex(100);
            if (auto* layer = guide->getComponent<Q5_3_2048_3_GameGuidLayer>()) layer->initInfo(false);
        }
    }
    const merge::Vec piece = Q5_3_2048_3_Config::pieceSize();
    const float panelH = Q5_3_2048_3_Config::bgPanlSize.y;
    for (int c = 0; c < merge::kCols; ++c) {
        eng::GameObject* strip = Q5_3_2048_3_GameManager::GetInstance().getTemplateByName(
            "Prefabs", "Q5_3_2048_3_PanlPiece", bgPanlNode_.get());
        if (!strip) break;
        // The strip is centred on the panel's height, with a margin at both ends. For a panel 1000
        // high and a margin of 10 its centre is at -500 and its height 980.
        strip->transform().setLocalPosition({cellPos(0, c).x, -panelH / 2, 0});
        strip->transform().setSizeDelta({piece.x, panelH - 2.0f * Q5_3_2048_3_Config::upDownInter});
    }
    setLabel(recordLable_, merge::scoreLabel(store().GetInt(merge_keys::RecordNum, 0, false)));
}

void Q5_3_2048_3_Game1::_Initialize() {
    initToolInfo();
    for (int i = 0; i < 10; ++i)
        if (eng::GameObject* view = takePiece()) releasePiece(view);
    auto& cache = Q5_3_2048_3_GameManager::GetInstance();
    // One preview card is made here, hidden, and then moved and redrawn while aiming. If the
    // template is missing, tipTemplate_ stays empty and aiming works without a preview.
    if (eng::GameObject* tip = cache.getTemplateByName("Prefabs", "Q5_3_2048_3_PieceShow", mapNode_.get())) {
        tip->transform().setSiblingIndex(1);
        merge_view::setOpacity(130, tip->find("piece"));
        tip->setActive(false);
        tipTemplate_ = tip->handle();
    }
    if (eng::GameObject* finger = Q5_3_2048_3_GameManager::loadAnyTemplate(
            "Q5_3_2048_ComRes/prefabs/layer/Q5_3_2048_Finger", mapNode_.get())) {
        finger->transform().setSiblingIndex(10000);
        finger->setActive(false);
        finger_ = finger->handle();
    }
}

// Chooses how the game begins. A set AgainGame flag means a new game was asked for, so the saved
// board is not even read; a false from restoreSavedBoard means that the save was damaged.
void Q5_3_2048_3_Game1::intGameInfo() {
    board_.clear();
    if (store().GetBool(merge_keys::AgainGame, false, false)) {
        startFresh();
        return;
    }
    if (!restoreSavedBoard()) {
        startFresh();
        return;
    }
}

// Resets what belongs to a single game: flags, spawn list and score. board_ is already empty,
// cleared by intGameInfo.
void Q5_3_2048_3_Game1::startFresh() {
    store().SetBool(merge_keys::AgainGame, true, false);  // the first fill reads and clears it
    store().SetBool(merge_keys::AlreadyShowRecord, false, false);
    store().SetObject(merge_keys::FirePieceNumArr, std::vector<int>{2}, false);
    store().SetObject(merge_keys::CompoundNumArr, std::vector<int>{}, false);
    store().SetBool(merge_keys::FirstUseHammer, true, false);
    store().SetBool(merge_keys::FirstUseChange, true, false);
    launcher_.spawnList = store().GetObject<std::vector<int>>(merge_keys::FirePieceNumArr, {2}, false);
    scoreNum = 0;
    setLabel(scoreLable_, "0");
    // The cover goes on here and is taken off near the end of callBack's opening.
    merge_view::setActive(gameObject(), "gameAreaNode/cover", true);
    // The chooser opens for the value 1 alone, which _saveQ5_3_2048_3_FirePieceNumArr stores once
    // a score reaches 5000. With nothing stored the game starts at once.
    if (store().GetInt(merge_keys::UnlockChooseNum, 0, false) != 1) {
        callBack("start");
        return;
    }
    openChooser();
}

// Rebuilds the game from storage. False means damaged data and tells the caller to start afresh;
// having nothing saved is no failure, and leads to a normal start with true.
bool Q5_3_2048_3_Game1::restoreSavedBoard() {
    store().SetBool(merge_keys::AlreadyShowRecord, true, false);
    // A board stored as a number reads as no text at all; it is damage, not "nothing saved".
    const auto storedAs = eng::preferences().typeOf(merge_keys::MapInfo);
    const bool wrongType = storedAs && *storedAs != eng::PrefType::String;
    const std::string values = store().GetString(merge_keys::MapInfo, "", false);
    const std::string coins = store().GetString(merge_keys::MapHaveCoin, "", false);
    const int savedScore = store().GetInt(merge_keys::GameScore, 0, false);
    // An empty text skips the parsing and leaves board_ empty. A wrong type has to be tested as
    // well, since it reads as empty too.
    if (!values.empty() || wrongType) {
        merge::RecordResult record = wrongType ? merge::RecordResult{std::nullopt, "not stored as text"}
                                               : merge::parseSavedBoard(values, coins);
        if (!record.board) {
            eng::logWarn("number merge: the saved board is dropped (", record.error, "); a new game starts");
            // The damaged entries are overwritten with an empty board and no score, so the next
            // load doesn't meet them again. Up to here neither the launcher nor the score has been
            // touched.
            store().SetString(merge_keys::MapInfo, merge::mapInfoJson(merge::Board{}), false);
            store().SetString(merge_keys::MapHaveCoin, merge::coinInfoJson(merge::Board{}), false);
            store().SetInt(merge_keys::GameScore, 0, false);
            return false;
        }
        board_ = *record.board;
    }
    launcher_.spawnList = store().GetObject<std::vector<int>>(merge_keys::FirePieceNumArr, {2}, false);
    // Drops stored spawn values that are below 2, above the limit or rejected by log2Exact. A list
    // of 0 and 2 becomes just 2; a list of 0 becomes empty and is set to 2 by the next step, so
    // that a draw has something to pick from.
    launcher_.spawnList.erase(
        std::remove_if(launcher_.spawnList.begin(), launcher_.spawnList.end(),
                       [](int v) { return v < 2 || v > merge::kMaxSpawnValue || merge::log2Exact(v) < 1; }),
        launcher_.spawnList.end());
    if (launcher_.spawnList.empty()) launcher_.spawnList = {2};
    // Scores grow by shots worth at most a few thousand: a stored score near the integer's end is damage.
    scoreNum = eng::clampedToRange<int>(savedScore, 0, merge::kMaxStoredScore, "number merge: stored score");
    setLabel(scoreLable_, std::to_string(scoreNum));
    merge_view::setOpacity(0.2f, mapNode_.get());
    // The restored board stays faint behind the continue offer. onFirstTouch brings it back to
    // full strength, or the branch below when there is nothing to continue.
    if (auto* group = mapNode_ ? mapNode_->getComponent<eng::CanvasGroup>() : nullptr) group->alpha = 0.2f;
    int placed = 0;
    for (int r = 0; r < merge::kJudgeRows; ++r) {
        for (int c = 0; c < merge::kCols; ++c) {
            const merge::Cell& cell = board_.at(r, c);
            if (!cell.occupied()) continue;
            eng::GameObject* view = takePiece();
            if (!view) continue;
            view->transform().setLocalPosition(cellPos(r, c));
            if (auto* piece = view->getComponent<Q5_3_2048_3_Piece>()) {
                piece->initInfo(cell.value, r, c, 0, 0);
                piece->showCoin(cell.coin);
            }
            setView({r, c}, view);
            ++placed;
        }
    }
    // Needs the views in place, because it reaches the pieces through pieceAt.
    _showHuangGuan();
    // Either a piece or some score makes a game worth continuing. With neither, the offer is
    // skipped and the usual opening plays.
    if (placed > 0 || scoreNum > 0) {
        merge_view::setActive(gameObject(), "layerCover", true);
        openContinueOffer();
        return true;
    }
    merge_view::setActive(gameObject(), "layerCover", false);
    if (auto* group = mapNode_ ? mapNode_->getComponent<eng::CanvasGroup>() : nullptr) group->alpha = 1;
    callBack("start");
    return true;
}

// Asks whether to go on with the restored game. The first callback continues it, the second starts
// a new one by reloading the scene.
void Q5_3_2048_3_Game1::openContinueOffer() {
    auto* panel = merge_panels::open<Q5_3_2048_ContinueLayer>("Q5_3_2048_ContinueLayer", &gameObject());
    if (!panel) {
        // Without the flag the reload would restore the same board, fail to open the same panel
        // and come back here again.
        store().SetBool(merge_keys::AgainGame, true, false);
        world().loadScene("Q5_3_2048_3_Game");
        return;
    }
    panel->gameObject().transform().setAsLastSibling();
    haveLayer = true;
    panel->initInfo(eng::bindTo(*this,
                                [this] {
                                    haveLayer = false;
                                    merge_view::setActive(gameObject(), "layerCover", false);
                                    // The launcher is filled first, then merges still waiting on
                                    // the saved board are carried out, and only then is the board
                                    // checked for a loss.
                                    callBack("continue");
                                    _checkAllPiece({0, 0});
                                    checkLose();
                                }),
                    eng::bindTo(*this, [this] {
                        // A new game counts as the next level: with nothing stored, the level goes
                        // from the default 1 to 2. The flag makes the reloaded scene skip the
                        // saved board.
                        store().SetBool(merge_keys::AgainGame, true, false);
                        store().SetInt(merge_keys::Level, store().GetInt(merge_keys::Level, 1, false) + 1,
                                       false);
                        world().loadScene("Q5_3_2048_3_Game");
                    }));
}

// The start waits for the panel's callback, because the first deal inside callBack reads StartNum
// and uses up the AgainGame flag. If the panel can't be opened, the game starts straight away.
void Q5_3_2048_3_Game1::openChooser() {
    auto* panel = merge_panels::open<Q5_3_2048_ChooseNumActionGameLayer>("Q5_3_2048_ChooseNumActionGameLayer",
                                                                         &gameObject());
    if (!panel) {
        callBack("start");
        return;
    }
    panel->initInfo(eng::bindTo(*this, [this] {
        refreshCoins();
        callBack("start");
    }));
}

// Deals the first cards and plays the opening: flashes across the columns, then the pulsing label,
// then the cover comes off. The name is the text key for the label, "start" or "continue".
void Q5_3_2048_3_Game1::callBack(const std::string& name) {
    _createOneShooter();
    const merge::Vec piece = Q5_3_2048_3_Config::pieceSize();
    const float panelH = Q5_3_2048_3_Config::bgPanlSize.y;
    // Flashes and column counter are shared, since the timer and the clean-up use them after this
    // method has returned.
    auto flashes = std::make_shared<std::vector<eng::Handle<eng::GameObject>>>();
    auto column = std::make_shared<int>(0);
    VoskarSDKTimer::Forever(
        eng::bindTo(*this,
                    [this, flashes, column, piece, panelH] {
                        eng::GameObject* flash = Q5_3_2048_3_GameManager::GetInstance().getTemplateByName(
                            "Prefabs", "Q5_3_2048_3_RunPanl", bgPanlNode_.get());
                        // Counted before the null test, so a flash that could not be made leaves a
                        // gap and doesn't shift the later ones to the wrong column.
                        const int c = (*column)++;
                        if (!flash) return;
                        // The panel hangs from its top edge: the strip stands on the panel's bottom edge
                        // and rises over the whole column.
                        if (eng::GameObject* strip = flash->find("yuansu"))
                            strip->transform().setPivot({0.5f, 0});
                        flash->transform().setLocalPosition({cellPos(0, c).x, -panelH, 0});
                        flash->transform().setSiblingIndex(10);
                        // Steps through the colours by threes: columns 0 to 4 take the entries 0,
                        // 3, 6, 9 and 12.
                        if (auto* panl = flash->getComponent<Q5_3_2048_3_RunPanl>())
                            panl->initMovePanl(merge::kColorArr[static_cast<size_t>(c * 3 % 14)], piece.x,
                                               panelH);
                        if (auto* group = flash->getComponent<eng::CanvasGroup>())
                            eng::tweenFade(group->handleAs<eng::CanvasGroup>(), 0.0f, 0.5f).setDelay(0.5f);
                        flashes->push_back(flash->handle());
                    }),
        0.1f, 0.2f, 5, &gameObject());
    // Five flashes start between 0.1 and 0.9 seconds; half a second after the last one, at 1.4,
    // the label appears.
    once(0.1f + 0.2f * 4 + 0.5f, [this, name] {
        eng::GameObject* tip = gameObject().find("gameAreaNode/tipLable");
        if (!tip) return;
        tip->setActive(true);
        if (auto* label = tip->getComponent<Q5_3_2048_ComRes_i18nLabel>()) {
            label->i8n_string = name;
            label->setEndValue();
        }
        tip->transform().setLocalScale({1 / 1.3f, 1 / 1.3f, 1});
        const eng::ObjectHandle handle = tip->handle();
        once(0.4f, [handle] {
            if (!handle) return;
            // One round lasts 2.7 seconds: three scalings of 0.8 and two pauses of 0.15. The size
            // swings around 1 / 1.3, between about 0.81 and 0.73. It repeats without end, so the
            // id is needed to stop it.
            auto seq = eng::sequence();
            seq.append(eng::tweenScale(handle, 1.05f / 1.3f, 0.8f));
            seq.appendInterval(0.15f);
            seq.append(eng::tweenScale(handle, 0.95f / 1.3f, 0.8f));
            seq.appendInterval(0.15f);
            seq.append(eng::tweenScale(handle, 1.0f / 1.3f, 0.8f));
            seq.setLoops(-1).setId("tipLable").setTarget(handle);
        });
        // Counted from the label's appearance, so the cover goes about 1.9 seconds after callBack
        // began.
        once(0.5f, [this] { merge_view::setActive(gameObject(), "gameAreaNode/cover", false); });
    });
    // Removes the flashes together after 1.75 seconds, passing over those that are already gone.
    once(5 * 0.15f + 1, [flashes] {
        for (auto& flash : *flashes)
            if (flash) flash->world().destroy(flash.get());
    });
}

// Writes the running game: spawn list, score, both launcher cards and the board.
void Q5_3_2048_3_Game1::_saveInfo() {
    auto& s = store();
    s.SetObject(merge_keys::FirePieceNumArr,
                launcher_.spawnList.empty() ? std::vector<int>{2} : launcher_.spawnList, false);
    s.SetInt(merge_keys::GameScore, scoreNum, false);
    s.SetInt(merge_keys::MainTypeNum, launcher_.current.value, false);
    s.SetInt(merge_keys::SecondTypeNum, launcher_.next.value, false);
    // During scanThenRise the pieces may still have to move up, so the board is stored as it will
    // be after that.
    if (saveRisen_) {
        storeSettledProp();
        return;
    }
    s.SetString(merge_keys::MapInfo, merge::mapInfoJson(board_), false);
    s.SetString(merge_keys::MapHaveCoin, merge::coinInfoJson(board_), false);
}

// Looks for merges after a change to the board and, if there were none, lets loose pieces rise.
// saveRisen_ is set just for the scan, so a save made within it stores the risen board.
void Q5_3_2048_3_Game1::scanThenRise() {
    saveRisen_ = true;
    _checkAllPiece({0, 0});
    saveRisen_ = false;
    if (!haveClean) _testUnLinked();
}

// Plans and applies the rise on a copy. board_ keeps the old positions, from which the visible
// movement still has to start.
void Q5_3_2048_3_Game1::storeSettledProp() {
    merge::Board settled = board_;
    merge::applyRise(settled, merge::planRise(settled));
    auto& s = store();
    s.SetString(merge_keys::MapInfo, merge::mapInfoJson(settled), false);
    s.SetString(merge_keys::MapHaveCoin, merge::coinInfoJson(settled), false);
}

// Saves the state a shot will lead to once its merges are done. It works on a copy and leaves
// scoreNum alone: with a score of 100 and a chain worth 24, storage gets 124 while the label still
// counts up. The fired card must already be in board_ and the launcher refilled.
void Q5_3_2048_3_Game1::storeSettledShot(merge::CellPos landed) {
    merge::Board settled = board_;
    const merge::ChainOutcome chain =
        merge::resolveChain(settled, landed, fireIndex, Q5_3_2048_3_Config::geometry);
    auto& s = store();
    s.SetObject(merge_keys::FirePieceNumArr,
                launcher_.spawnList.empty() ? std::vector<int>{2} : launcher_.spawnList, false);
    s.SetInt(merge_keys::GameScore,
             eng::clampedToRange<int>(static_cast<double>(scoreNum) + chain.totals.score, 0,
                                      merge::kMaxStoredScore, "number merge: score"),
             false);
    s.SetInt(merge_keys::MainTypeNum, launcher_.current.value, false);
    s.SetInt(merge_keys::SecondTypeNum, launcher_.next.value, false);
    s.SetString(merge_keys::MapInfo, merge::mapInfoJson(settled), false);
    s.SetString(merge_keys::MapHaveCoin, merge::coinInfoJson(settled), false);
}

// Credits a merged value: score, counters and spawn list. The new score is shown but not stored
// here; _saveInfo and storeSettledShot do that.
void Q5_3_2048_3_Game1::_saveQ5_3_2048_3_FirePieceNumArr(int value) {
    scoreNum += value;
    setLabel(scoreLable_, std::to_string(scoreNum));
    auto& s = store();
    // Moves the unlock from 0 to 1 and touches no other stored state. A score of 4990 plus 16
    // makes 5006 and unlocks the chooser for the next new game.
    if (scoreNum >= 5000 && s.GetInt(merge_keys::UnlockChooseNum, 0, false) == 0)
        s.SetInt(merge_keys::UnlockChooseNum, 1, false);
    if (value == 4096) s.SetInt(merge_keys::Have4096, s.GetInt(merge_keys::Have4096, 0, false) + 1, false);
    if (value == 2048) s.SetInt(merge_keys::Have2048, s.GetInt(merge_keys::Have2048, 0, false) + 1, false);
    // The list is written back only when the launcher reports that it took the offer.
    if (launcher_.offerToSpawnList(value))
        s.SetObject(merge_keys::FirePieceNumArr, launcher_.spawnList, false);
}
