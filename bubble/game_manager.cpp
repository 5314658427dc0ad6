/*
 * Plays bubble levels on screen: `rules_` works out a shot's whole result at once, and this class
 * then replays it with pooled ball views. A level starts through gameInit, gameStart, playLevel,
 * buildBoard and boardInPlace. A shot runs through shootBall, playSteps and settle, which scrolls
 * the board, refreshes the tray and has the level's end judged. `settling_`, `isGameStart` and
 * `isGameEnd` hold input back between these stages. A ball record and its view point at one
 * another, so code that moves a view to another record must update both sides.
 */
#include "bubble/game_manager.h"

#include <algorithm>
#include <cmath>

#include "bubble/ball_item.h"
#include "bubble/bubble_i18n.h"
#include "bubble/bubble_module.h"
#include "bubble/game_ui.h"
#include "bubble/guides.h"
#include "bubble/prop_button.h"
#include "bubble/prop_stock.h"
#include "bubble/rules/module_values.h"
#include "bubble/rules/stored_records.h"
#include "bubble/touch_manager.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/owned_call.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "framework/common_simple_tool.h"
#include "framework/kit/rules/flight_plan.h"
#include "framework/res_mgr.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "platform/sdk_manager.h"

namespace bubble {

namespace {
using Geometry = Q5_07_MoTaVe_BoardGeometry;
constexpr const char* kBallTemplate = "Q5_07_MoTaVe/prefab/ball";
constexpr const char* kScrollTween = "ballPaPosTween";
constexpr float kSlideSpeed = 480;  // units a second of the board's slide in
constexpr int kSpareViews = 31;
}  // namespace

Q5_07_MoTaVe_GameManager* Q5_07_MoTaVe_GameManager::instance = nullptr;

eng::GameObject* Q5_07_MoTaVe_GameManager::node(std::string_view path) const {
    eng::GameObject* found = gameObject().find(path);
    if (!found) eng::logWarn("bubble: the game scene has no ", path);
    return found;
}

void Q5_07_MoTaVe_GameManager::awake() {
    instance = this;
    rules_ = std::make_unique<Q5_07_MoTaVe_GameRules>(eng::random());
    rules_->isDoMoveAni = isDoMoveAni;
    // Half of this object's height, so a height of 1280 gives 640.
    rules_->topY = gameObject().transform().size().y * 0.5f;
    // A node that is missing is logged by node() and leaves an empty handle, so code that uses
    // these fields has to allow for null.
    auto handle = [this](std::string_view path) {
        eng::GameObject* found = node(path);
        return found ? found->handle() : eng::Handle<eng::GameObject>();
    };
    shouldMoveObj_ = handle("shouldMoveObj");
    shouldMoveObj2_ = handle("shouldMoveObj2");
    ballPa_ = handle("shouldMoveObj/ballPa");
    effectPa_ = handle("shouldMoveObj/effectPa");
    dropPa_ = handle("dropPa");
    shootBallInfo_ = handle("shootBallInfo");
    shootBallPosInfo_ = handle("shootBallPosInfo");
    Q5_07_MoTaVe_GlobalValue::ballScal = Geometry::ballWidth / 80;
    if (auto* touch = gameObject().getComponent<Q5_07_MoTaVe_touchManager>())
        touch->curSendSidePosX = Geometry::curSendSidePosX(isByElement);
}

void Q5_07_MoTaVe_GameManager::start() {
    // The spare views are made before play, so a shot never builds a template mid-flight.
    if (ballPa_)
        for (int i = 0; i < kSpareViews; ++i)
            if (auto* view = takeView(ballPa_.get())) giveView(*view);
    // The scene's first level, unless one was started already.
    once(0.2f, [this] {
        // playLevel raises `startsReported_` when the rules accept a level, so one started within
        // these 0.2 seconds is not replaced by the default level.
        if (startsReported_ == 0) gameInit(Q5_07_MoTaVe_GlobalValue::goLV);
    });
}

// `instance` is cleared only while it still names this object, because another manager may have
// put itself there in its own awake(). The scroll tween goes too, since its update calls back into
// this manager.
void Q5_07_MoTaVe_GameManager::onDestroy() {
    if (instance == this) instance = nullptr;
    eng::killTweens(kScrollTween);
}

// Runs a call later, provided this component still exists. The call is tied to the component and
// not to the level being played, so a callback that matters to one attempt has to check that
// itself, as boardInPlace does with its attempt number.
void Q5_07_MoTaVe_GameManager::once(float delay, std::function<void()> call) {
    VoskarSDKTimer::Once(delay, eng::bindTo(*this, std::move(call)), &gameObject());
}

float Q5_07_MoTaVe_GameManager::boardY() const {
    return shouldMoveObj_ ? shouldMoveObj_->transform().anchoredPosition().y : 0;
}

float Q5_07_MoTaVe_GameManager::ballScale() const {
    return Geometry::ballWidth / 80;
}

Q5_07_MoTaVe_ballItem* Q5_07_MoTaVe_GameManager::launcherView() const {
    // Null has two meanings here: nothing is left to shoot, or the front record has no view at the
    // moment.
    if (!rules_ || rules_->queue.empty()) return nullptr;
    return rules_->queue.front()->ball;
}

bool Q5_07_MoTaVe_GameManager::isMoveTop() const {
    // One unit of tolerance around the height `topY - moreHei`: with 640 and 100 the mark is 540,
    // so a board at 539.5 counts and one at 538 does not.
    return std::abs(boardY() - (rules_->topY - Geometry::moreHei)) <= 1;
}

// ---------------------------------------------------------------- views

Q5_07_MoTaVe_ballItem* Q5_07_MoTaVe_GameManager::takeView(eng::GameObject* parent) {
    Q5_07_MoTaVe_ballItem* view = nullptr;
    // The pool stores handles, and one whose object has been destroyed gives null; the loop throws
    // such entries away until a living view turns up or the pool is empty.
    while (!pool_.empty() && !view) {
        view = pool_.back().get();
        pool_.pop_back();
    }
    if (!view) {
        eng::GameObject* made = world().instantiate(kBallTemplate, parent);
        if (!made) return nullptr;
        view = made->getComponent<Q5_07_MoTaVe_ballItem>();
        if (!view) {
            world().destroy(made);
            return nullptr;
        }
        // Set once, when the view is made. It stays with the view through later trips to the pool,
        // so reused views need no new wiring.
        view->onRecycle = [this](Q5_07_MoTaVe_ballItem& done) { giveView(done); };
    } else if (parent && view->gameObject().parent() != parent) {
        view->transform().setParent(&parent->transform(), false);
    }
    view->gameObject().setActive(true);
    return view;
}

void Q5_07_MoTaVe_GameManager::giveView(Q5_07_MoTaVe_ballItem& view) {
    // The link is cut on both sides, but the record's side only if it still names this view:
    // syncTray may already have given the record another one, and that newer link must survive.
    if (view.record && view.record->ball == &view) view.record->ball = nullptr;
    view.record.reset();
    // Pooled views rest inactive under `ballPa_`, among the board's own balls. clearBoardViews and
    // syncTray test activeSelf() for this reason; without the test a pooled view could be recycled
    // again and enter the pool twice.
    view.gameObject().setActive(false);
    if (ballPa_ && view.gameObject().parent() != ballPa_.get())
        view.transform().setParent(&ballPa_->transform(), false);
    pool_.push_back(view.handleAs<Q5_07_MoTaVe_ballItem>());
}

void Q5_07_MoTaVe_GameManager::showBoardBall(const BallRef& ball) {
    // Keeps a ball to one view. If no view can be had below, the ball simply stays without one
    // until a later reuseViews() tries again.
    if (ball->ball) return;
    Q5_07_MoTaVe_ballItem* view = takeView(ballPa_.get());
    if (!view) return;
    view->init2(ball, {ball->gridInfo.posX, ball->gridInfo.posY}, Geometry::ballWidth);
}

void Q5_07_MoTaVe_GameManager::clearBoardViews() {
    for (auto* parent : {ballPa_.get(), shootBallInfo_.get(), dropPa_.get()}) {
        if (!parent) continue;
        // The views are gathered before any is recycled, because giveView can move a view to
        // another parent and so change the child list while it is being walked.
        std::vector<Q5_07_MoTaVe_ballItem*> views;
        for (const auto& child : parent->children())
            if (auto* view = child->getComponent<Q5_07_MoTaVe_ballItem>(); view && child->activeSelf())
                views.push_back(view);
        for (auto* view : views) view->recycleNow();
    }
}

void Q5_07_MoTaVe_GameManager::reuseViews() {
    // The rules mark which balls lie in the band the screen can show; views follow the marks.
    for (const auto& ball : rules_->gridOperateManager.allBall) {
        if (ball->isShown && !ball->ball) showBoardBall(ball);
        // A view with `idBeDestory` set is left alone even when its ball is outside the band.
        if (!ball->isShown && ball->ball && !ball->ball->idBeDestory) ball->ball->recycleNow();
    }
}

eng::Vec2 Q5_07_MoTaVe_GameManager::slotPosition(size_t slot) const {
    // Tray slot and child index are the same number. Without the holder, or with fewer children
    // than slots, a fixed launcher position stands in, so the tray still has somewhere to put the
    // ball.
    if (!shootBallPosInfo_ || slot >= shootBallPosInfo_->children().size()) return {0, -470};
    return shootBallPosInfo_->child(slot)->transform().anchoredPosition();
}

void Q5_07_MoTaVe_GameManager::syncTray(bool pop) {
    // Matches the views now in the tray to the front entries of the queue. A view that fits an
    // entry is taken out of `free`, linked to it and moved if its slot has changed; an entry
    // without a view gets a pooled one. What is left in `free` at the end belongs to no entry and
    // is recycled. `pop` affects new views only, letting them play their entrance.
    const auto& tray = rules_->queue.shootBallDataInfo;
    std::vector<Q5_07_MoTaVe_ballItem*> free;
    if (shootBallInfo_)
        for (const auto& child : shootBallInfo_->children())
            if (auto* view = child->getComponent<Q5_07_MoTaVe_ballItem>(); view && child->activeSelf())
                free.push_back(view);
    for (size_t i = 0; i < tray.size() && i < Q5_07_MoTaVe_shooterQueue::trayNum; ++i) {
        const BallRef& entry = tray[i];
        // A record replaced by the rules (a prop unloaded) keeps the view its copy still names.
        Q5_07_MoTaVe_ballItem* view = nullptr;
        auto it = std::find_if(free.begin(), free.end(), [&](Q5_07_MoTaVe_ballItem* v) {
            return v->record == entry || entry->ball == v;
        });
        if (it != free.end()) {
            view = *it;
            free.erase(it);
        }
        // The front ball has full scale and the waiting ones four fifths of it: with a ball scale
        // of 0.9 that is 0.9 and 0.72. When a waiting ball moves up to slot 0, the change
        // animation below also carries it to the larger scale.
        float scale = (i == 0 ? 1.0f : 0.8f) * ballScale();
        eng::Vec2 at = slotPosition(i);
        if (view) {
            view->record = entry;
            entry->ball = view;
            view->refreshLook();
            // A view already in its place is not animated again, so the tray can be synced
            // repeatedly without restarting any movement.
            if (view->local() != at) view->shootBallChangeAni2(at, scale);
            continue;
        }
        view = takeView(shootBallInfo_.get());
        if (!view) continue;
        view->init2(entry, at, Geometry::ballWidth);
        if (i != 0) view->transform().setLocalScale({scale, scale, 1});
        if (pop) view->showBall(scale, i == 0);
        if (entry->ballTypeInShoot == BallType::bomb || entry->ballTypeInShoot == BallType::fireBall)
            view->shakeAni();
    }
    for (auto* view : free) view->recycleNow();
}

// ---------------------------------------------------------------- level start

void Q5_07_MoTaVe_GameManager::gameInit(int lv) {
    // Levels count from 1; zero or a negative number starts level 1.
    curLV = std::max(1, lv);
    gameStart();
}

std::optional<Q5_07_MoTaVe_Stct_levelData> Q5_07_MoTaVe_GameManager::readLevel(int shownLevel) {
    // Two steps lead from the level number the player sees to its data: first the data level, then
    // the file that contains it. The parser is given the data level, while the rest of the class
    // works with the shown one.
    int dataLevel = dataLevelOf(shownLevel);
    int file = levelFileOf(dataLevel);
    std::string path = levelFilePath(file);
    // A file is read once for the levels inside it.
    if (file != curFileInd_ || curFileText_.empty()) {
        auto asset = VoskarSDK_ResMgr::GetInstance().Load<VoskarSDK_TextAsset>(path);
        curFileInd_ = file;
        curFileText_ = asset ? asset->text : std::string();
    }
    if (curFileText_.empty()) {
        eng::logWarn("bubble: level file ", path, " is missing or empty");
        return std::nullopt;
    }
    return loadLevel(curFileText_, dataLevel, path);
}

void Q5_07_MoTaVe_GameManager::levelMissing() {
    eng::logWarn("bubble: level ", curLV, " cannot be played; back home");
    VoskarSDK_CommonSimpleTool::ShowToast(bubble_text::get("levelMissing"));
    // Marks the game as over so that shootBall and ClickReplaceShootBall refuse input while the
    // scene is being left.
    isGameEnd = true;
    bubble_module::goHome();
}

void Q5_07_MoTaVe_GameManager::gameStart() {
    auto level = readLevel(curLV);
    if (!level) {
        // playLevel, which normally clears the old board, is not reached on this path.
        clearBoardViews();
        levelMissing();
        return;
    }
    playLevel(*level);
}

void Q5_07_MoTaVe_GameManager::playLevel(const Q5_07_MoTaVe_Stct_levelData& level) {
    eng::killTweens(kScrollTween);
    isGameStart = false;
    boardReady_ = false;
    settling_ = false;
    endRun_ = false;
    hasDrop_ = false;
    // Reset here and not in resurgence(), so an attempt gets one revival offer: the first failure
    // opens "FailShowPanel", a failure after a revival goes on to "FailPanel".
    reviveOffered_ = false;
    currentHandHasShowTenTip = false;
    isGameEnd = false;
    isDoGameEnd = false;
    gameEndType = 0;
    comboNum = 0;
    // The old views return to the pool before the rules load the new level, while the records they
    // are linked to are still the board's own.
    clearBoardViews();
    lastShot_ = {};
    if (!rules_->gameStart(level, curLV)) {
        levelMissing();
        return;
    }
    // One start report for each attempt of a level.
    VoskarSDKManager::GetInstance().DotGameStart("level", curLV);
    // Doubles as the number of the attempt, which boardInPlace uses to recognise a callback from
    // an earlier one.
    ++startsReported_;
    if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance) ui->gameInit(level.rec, level.num, curLV);
    if (auto* touch = Q5_07_MoTaVe_touchManager::instance) {
        touch->isMoving = true;
        touch->canOperate = true;
        touch->gameInit();
    }
    once(1.0f / 60, [this] { buildBoard(); });
}

void Q5_07_MoTaVe_GameManager::buildBoard() {
    if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance) {
        ui->hideUI();
        // The glass top (broken by the last win) stands again over the board coming in.
        if (isDoMoveAni) {
            if (auto* glass = ui->topEndShowObj()) glass->setTimeScale(1);
            ui->topEndShowObjDoAni("stand", false);
        }
    }
    // One less than the line count and at least 0. With 11 lines, a row height of 70 and `topY` at
    // 640 the slide starts at 10 * 70 + 640 = 1340.
    int rows = std::max(0, rules_->gridManager.lineCount() - 1);
    // The board starts wholly above the top edge and slides down into place.
    float from =
        isDoMoveAni ? Geometry::ballOccupyY * static_cast<float>(rows) + rules_->topY : rules_->boardY;
    setBoardY(from);
    // Set after the jump, so the distance to the next view refresh is measured from here whether
    // or not the jump itself caused one.
    lastReusePosY_ = from;
    for (const auto& ball : rules_->gridOperateManager.allBall)
        if (ball->isShown) showBoardBall(ball);
    moveBallPaKeep(true, [this] { boardInPlace(); });
}

void Q5_07_MoTaVe_GameManager::boardInPlace() {
    boardReady_ = true;
    syncTray(true);
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    if (!ui) {
        isGameStart = true;
        Q5_07_MoTaVe_GuideManager::ShowGuide(std::to_string(curLV));
        return;
    }
    ui->showUI();
    // Play begins (or the level's guide shows) once the front ball has made its entrance.
    int attempt = startsReported_;
    ui->showShootBall(eng::bindTo(*this, [this, attempt] {
        // If attempt 3 has been replaced by attempt 4 before the entrance ends, the late callback
        // finds 3 against 4 and must not open play on a board that is still coming in.
        if (attempt != startsReported_) return;
        isGameStart = true;
        Q5_07_MoTaVe_GuideManager::ShowGuide(std::to_string(curLV));
    }));
}

// ---------------------------------------------------------------- scrolling

void Q5_07_MoTaVe_GameManager::setBoardY(float y) {
    for (auto* holder : {shouldMoveObj_.get(), shouldMoveObj2_.get()})
        if (holder) holder->transform().setAnchoredPosition({0, y});
    if (auto* touch = Q5_07_MoTaVe_touchManager::instance) touch->curSendSidePosY = y;
    // The scroll tween calls this at each update, and reuseViews() walks the whole board, so views
    // are refreshed only after enough movement. With a threshold of 70, two moves of 30 change
    // nothing and a third one, 90 in all, triggers the refresh.
    if (std::abs(y - lastReusePosY_) >= Geometry::moveXDisReuse) {
        lastReusePosY_ = y;
        reuseViews();
    }
}

void Q5_07_MoTaVe_GameManager::moveBallPaKeep(bool isInit, std::function<void()> done) {
    // Both the opening slide and later scrolls share this id, so a new scroll takes over from the
    // height the board has reached instead of competing with the old tween.
    eng::killTweens(kScrollTween);
    float target = rules_->moveBallPaKeep();
    float current = boardY();
    float distance = std::abs(target - current);
    // For a distance of one unit or less `done` runs before this method returns; otherwise it runs
    // when the tween completes. Callers have to cope with both.
    if (distance <= 1) {
        setBoardY(target);
        reuseViews();
        if (done) done();
        return;
    }
    // The opening slide has constant speed, so its time grows with the board: 960 units take 960 /
    // 480 = 2 seconds. Later scrolls take 0.6 seconds whatever the distance.
    float duration = isInit ? distance / kSlideSpeed : 0.6f;
    eng::tweenValue(current, target, duration, [this](float y) { setBoardY(y); })
        .setEase(isInit ? eng::Ease::Linear : eng::Ease::OutQuad)
        .setId(kScrollTween)
        .setTarget(gameObject().handle())
        .onComplete(eng::bindTo(*this, [this, done] {
            // The last part of the scroll may be shorter than the refresh threshold in setBoardY,
            // so the views are matched once more at the final height.
            reuseViews();
            if (done) done();
        }));
}

// ---------------------------------------------------------------- the shot

void Q5_07_MoTaVe_GameManager::payProp(const BallRef& shot) {
    BallType kind = shot->ballTypeInShoot;
    if (kind == BallType::normalBall) return;
    // A free prop is used up from its button, any other one from the stock, before the shot flies.
    auto* button = curSelectPropBtn.get();
    if (button && button->isGiveStatue)
        button->giveAway(false);
    else
        bubble_props::add(kind, -1);
    // The handle is emptied along with the button's selection; otherwise the next setProp or
    // launcher swap would cancel the same button again.
    if (button) button->cancleProp();
    curSelectPropBtn = {};
}

// Fires the front ball: checks the state, pays for a loaded prop, lets the rules resolve the shot
// and then stages their report. The path needs at least two points. False means nothing was fired,
// and `isShooting` is cleared so that the player can aim again. True means the rules have already
// counted the shot, with settle() to follow once it has been shown.
bool Q5_07_MoTaVe_GameManager::shootBall(const std::vector<Vec2>& path, int droppoint) {
    auto* touch = Q5_07_MoTaVe_touchManager::instance;
    if (settling_ || !isGameStart || isGameEnd || rules_->queue.empty() || path.size() < 2) {
        if (touch) touch->isShooting = false;
        return false;
    }
    BallRef front = rules_->queue.front();
    // Taken before the rules run, because resolving the shot changes the queue and this view is
    // the one that has to fly.
    Q5_07_MoTaVe_ballItem* view = front->ball;
    payProp(front);
    ShotReport report = rules_->shootBall(path, droppoint);
    if (!report.shotBall) {
        // The rules refused the shot (a cell outside the board): the ball stays in the launcher.
        if (touch) touch->isShooting = false;
        syncTray(false);
        return false;
    }
    settling_ = true;
    if (touch) touch->canOperate = false;
    bubble_module::play("shootbubble");
    Q5_07_MoTaVe_GuideManager::act("shot");
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    if (ui) ui->setResidueBallNum(rules_->residueBallNum);
    if (!view) view = takeView(ballPa_.get());
    if (!view) {
        // The rules have already applied the shot, so without a view to animate the turn is closed
        // at once; otherwise `settling_` would stay set and block further shots.
        settle();
        return true;
    }
    // The flying view joins the board container, so the path and the cell are in its own coordinates.
    eng::Vec2 start = view->local();
    view->transform().setParent(&ballPa_->transform(), false);
    // Subtracting the board's height keeps the ball where it was on screen: a launcher y of -470
    // with the board at 600 becomes -1070, and 600 - 1070 is -470 again.
    view->setLocal({start.x, start.y - boardY()});
    view->record = report.shotBall;
    report.shotBall->ball = view;
    std::vector<eng::Vec2> flight;
    for (Vec2 p : report.flightPath) flight.push_back({p.x, p.y});
    // The flight starts from the view's real position, so the ball does not jump to the first
    // point of the path. This needs a `flightPath` with at least one point.
    flight.front() = view->local();
    auto cell = rules_->gridManager.getGridInfoByIndex(report.droppoint);
    // False for a fire ball or a "snipe" shot, which play their steps from the first callback
    // below. That callback does nothing for other shots; theirs are played from the second one,
    // with the landing cell as origin.
    bool settles = report.curBallType != BallType::fireBall && report.curOperateType != "snipe";
    // Copied before the report is moved into the shared pointer on the next line; settle() reads
    // the number of dropped balls from this copy.
    lastShot_ = report;
    auto shared = std::make_shared<ShotReport>(std::move(report));
    // The tray moves up while the ball flies.
    syncTray(true);
    view->shoot(
        flight, {cell.posX, cell.posY}, settles,
        [this, shared] {
            if (shared->curBallType == BallType::fireBall || shared->curOperateType == "snipe") {
                float end = playSteps(shared->steps, {0, 0});
                if (auto* ui2 = Q5_07_MoTaVe_gameUIManager::instance)
                    ui2->showScore(static_cast<float>(shared->score));
                once(end, [this] { settle(); });
            }
        },
        [this, shared, cell] {
            float end = playSteps(shared->steps, {cell.posX, cell.posY});
            if (auto* ui2 = Q5_07_MoTaVe_gameUIManager::instance)
                ui2->showScore(static_cast<float>(shared->score));
            once(end, [this] { settle(); });
        });
    return true;
}

// Translates the rules' steps into view animations. The whole list is handled in this one call,
// and only the delays passed to the views spread it over time. Returns the seconds until the last
// animation should be over, at least 0.05, which the caller waits before settle(). `origin` is the
// place used for a step that has no ball.
float Q5_07_MoTaVe_GameManager::playSteps(const ShotSteps& steps, eng::Vec2 origin) {
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    // Pops follow one another, but a big group still pops within about a third of a second.
    int clearSteps = 0;
    for (const ShotStep& step : steps) clearSteps += step.kind == StepKind::Clear ? 1 : 0;
    // Five pops would allow 0.35 / 5 = 0.07 seconds each and are capped at 0.04; 35 pops get 0.01
    // each, so the last starts at 0.34. The max() avoids a division by zero when nothing is
    // cleared.
    const float clearGap = std::min(0.04f, 0.35f / static_cast<float>(std::max(1, clearSteps)));
    float clearAt = 0, dropAt = 0, end = 0.05f;
    int clears = 0;
    bool soundPlayed = false;
    for (const ShotStep& step : steps) {
        Q5_07_MoTaVe_ballItem* view = step.ball ? step.ball->ball : nullptr;
        eng::Vec2 at = step.ball ? eng::Vec2{step.ball->gridInfo.posX, step.ball->gridInfo.posY} : origin;
        switch (step.kind) {
            case StepKind::Clear: {
                float delay = clearAt;
                clearAt += clearGap;
                ++clears;
                if (!soundPlayed) {
                    bubble_module::play(step.effectType == 2 ? "elimination" : "bomb");
                    soundPlayed = true;
                }
                std::string colour = step.colour.empty() ? "#FFFFFF" : step.colour;
                if (view) {
                    // A view that is still animating or has been pushed aside is put back on its
                    // cell first, so that the pop and its effect appear in the same place.
                    if (view->isChanging || view->local() != at) view->setLocal(at);
                    view->popAway(delay, eng::bindTo(*this, [ui, at, colour] {
                                      if (ui) ui->showEleminetEffect(at, colour);
                                  }));
                }
                if (step.gift && ui) ui->setGiftFunc();
                end = std::max(end, delay + 0.3f);
                break;
            }
            case StepKind::Drop: {
                if (!hasDrop_) {
                    hasDrop_ = true;
                    bubble_module::play("drop");
                }
                // Drops wait for the pops handled so far, or 0.1 seconds if there were none, and
                // then follow 0.015 seconds apart. After five pops at 0.04 the first drop starts
                // at 0.2 and the third at 0.23.
                float delay = std::max(clearAt, 0.1f) + dropAt;
                dropAt += 0.015f;
                if (view && dropPa_) {
                    // Falling balls leave the scrolling board: the board may move on while they fall.
                    eng::Vec2 p = view->local();
                    view->transform().setParent(&dropPa_->transform(), false);
                    // The reverse of the conversion in shootBall: adding the board's height turns
                    // board coordinates into those of the container that does not scroll.
                    view->setLocal({p.x, p.y + boardY()});
                    float dx = kit::cosmeticRandom().rangeF(-60, 60);
                    view->dropAway(delay, dx);
                }
                end = std::max(end, delay + 0.4f);
                break;
            }
            case StepKind::CoverStep:
            case StepKind::Spread:
                if (view) view->refreshLook();
                break;
            case StepKind::PropSelf:
                if (ui) ui->showPropEffect(step.effectType, at);
                if (view) view->popAway(0.05f);
                end = std::max(end, 0.4f);
                break;
            case StepKind::FireHit: {
                // `clears` serves as the running number of the hit: with no pops before them, four
                // hits start at 0, 0.02, 0.04 and 0.06 seconds.
                float delay = 0.02f * static_cast<float>(clears++);
                if (!soundPlayed) {
                    bubble_module::play("fire");
                    soundPlayed = true;
                }
                if (ui) ui->showBeFire(at);
                if (view) {
                    // A ball that the fire has hit but not finished stays on the board, so its
                    // view is redrawn and not burnt away.
                    if (step.finished)
                        view->burnAway(delay);
                    else
                        view->refreshLook();
                }
                end = std::max(end, delay + 0.3f);
                break;
            }
            case StepKind::Swallow:
                if (view && step.other)
                    view->swallowInto({step.other->gridInfo.posX, step.other->gridInfo.posY});
                end = std::max(end, 0.3f);
                break;
            case StepKind::SnipeCatch:
                if (view) view->popAway(0);
                if (step.other && step.other->ball) step.other->ball->refreshLook();
                end = std::max(end, 0.3f);
                break;
            case StepKind::Settle:
                bubble_module::play("noclearbubble");
                if (view) view->refreshLook();
                // The neighbours give way a little to the landing ball.
                for (const auto& ball : rules_->gridOperateManager.allBall) {
                    if (!ball->ball || ball == step.ball) continue;
                    float d = std::hypot(ball->gridInfo.posX - at.x, ball->gridInfo.posY - at.y);
                    // With a ball spacing of 70 the limit is 84: direct neighbours are pushed, a
                    // ball two columns away at 140 is not.
                    if (d < Geometry::ballOccupyX * 1.2f) ball->ball->addOutsideForce(at, 6, 0);
                }
                break;
        }
    }
    return end;
}

// Closes the turn after the shot's animations: releases the lock, shows the praise, scrolls to the
// new resting height, refreshes the tray and hands control back. Judging the end comes last, since
// it may switch `canOperate` off again after it was set here.
void Q5_07_MoTaVe_GameManager::settle() {
    settling_ = false;
    comboNum = rules_->comboNum;
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    if (ui) {
        ui->showEncourageTip(comboNum, 1);
        ui->showEncourageTip(lastShot_.dropped, 2);
    }
    moveBallPaKeep(false, {});
    syncTray(true);
    if (auto* touch = Q5_07_MoTaVe_touchManager::instance) {
        touch->isShooting = false;
        // With no ball left, input stays off; giveAwayBallInGaming and resurgence switch it on
        // again after they have added shots.
        touch->canOperate = !rules_->queue.empty();
    }
    if (ui) {
        ui->setResidueBallNum(rules_->residueBallNum);
        ui->judgeGameEnd();
    } else {
        judgeGameEnd(true);
    }
}

// ---------------------------------------------------------------- props and the tray

void Q5_07_MoTaVe_GameManager::setProp(BallType propType, Q5_07_MoTaVe_propBtn* button) {
    if (rules_->queue.empty()) return;
    // The earlier choice is dropped before the rules are asked, so a refused prop leaves no button
    // selected. `normalBall` unloads the prop and therefore stores no button; for a real prop the
    // handle tells payProp which button to charge.
    if (auto* selected = curSelectPropBtn.get()) selected->cancleProp();
    curSelectPropBtn = {};
    if (!rules_->setProp(propType)) return;
    if (propType != BallType::normalBall && button)
        curSelectPropBtn = button->handleAs<Q5_07_MoTaVe_propBtn>();
    // The rules may have put a new record at the front. Syncing first links the existing view to
    // it, so that launcherView() below finds a view to change.
    syncTray(false);
    if (auto* view = launcherView()) view->setProp(propType);
    if (propType == BallType::normalBall) Q5_07_MoTaVe_GuideManager::propUnloaded();
}

void Q5_07_MoTaVe_GameManager::ClickReplaceShootBall() {
    // A tap mid-flight or while the board settles does nothing.
    auto* touch = Q5_07_MoTaVe_touchManager::instance;
    if (settling_ || !isGameStart || isGameEnd || (touch && (touch->isShooting || !touch->canOperate)))
        return;
    if (auto* selected = curSelectPropBtn.get()) selected->cancleProp();
    curSelectPropBtn = {};
    // The rules can refuse the swap, in which case there is neither a sound nor a tray update.
    if (!rules_->ClickReplaceShootBall()) return;
    bubble_module::play("ButtonClick");
    syncTray(false);
}

// ---------------------------------------------------------------- level end

void Q5_07_MoTaVe_GameManager::judgeGameEnd(bool isShowEndPanel) {
    // Stores the rules' verdict: 0 means play goes on, 1 is a win, and gameEnd() treats other
    // values as a loss. After gameEnd() has run, `endRun_` makes further calls return until a new
    // level or a revival resets it. With `isShowEndPanel` false the state is set and input
    // stopped, but gameEnd() is left to be called separately.
    if (endRun_) return;
    gameEndType = rules_->judgeGameEnd();
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    if (gameEndType == 0) {
        once(0.3f, [this] { popTip(); });
        return;
    }
    isGameEnd = true;
    if (auto* touch = Q5_07_MoTaVe_touchManager::instance) touch->canOperate = false;
    if (ui) {
        ui->showAddBallBtnObj(false, true);
        ui->showSetAni(false);
    }
    if (isShowEndPanel) gameEnd();
}

void Q5_07_MoTaVe_GameManager::popTip() {
    // This runs 0.3 seconds after the judging, so the state is checked afresh. The tip appears at
    // most once in an attempt, with ten or fewer shots left and balls that must be cleared still
    // on the board: 11 shots show nothing, 10 open the panel.
    if (currentHandHasShowTenTip || isGameEnd || !isGameStart) return;
    if (rules_->residueBallNum > 10 || !rules_->gridOperateManager.anyMustClear()) return;
    currentHandHasShowTenTip = true;
    if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance) ui->ShowGameParticle(false);
    Q5_07_MoTaVe_gameUIManager::openPanel("FewPubblePanel");
}

void Q5_07_MoTaVe_GameManager::gameEnd() {
    if (endRun_) return;
    endRun_ = true;
    isDoGameEnd = true;
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    if (gameEndType == 1) {
        VoskarSDKManager::GetInstance().DotGameFinish("level", curLV);
        auto& store = VoskarSDK_StorageMgr::GetInstance();
        // Progress is kept as text and starts at "1". The new value is worked out from both the
        // stored level and the one just played, and is written before the winning animations
        // begin.
        int stored = parseTempLV(store.GetString(kKeyTempLV, "1"));
        store.SetString(kKeyTempLV, std::to_string(nextTempLV(stored, curLV)));
        // The remaining balls fall as part of the winning shot; the count-down starts once they are gone.
        rules_->queue.clearShootBall();
        syncTray(false);
        if (ui) ui->shootResidualBall(curLV);
        once(0.7f, [] { VoskarSDKManager::GetInstance().showSpotByFinish(); });
        return;
    }
    if (ui) ui->ShowGameParticle(false);
    if (!reviveOffered_) {
        reviveOffered_ = true;
        Q5_07_MoTaVe_gameUIManager::openPanel("FailShowPanel");
        return;
    }
    VoskarSDKManager::GetInstance().DotGameFail("level", curLV);
    Q5_07_MoTaVe_gameUIManager::openPanel("FailPanel");
}

void Q5_07_MoTaVe_GameManager::goNextLv() {
    once(0.7f, [this] {
        // The level number goes up only when the delay has passed, so until then `curLV` still
        // names the level just finished.
        curLV += 1;
        gameStart();
    });
}

void Q5_07_MoTaVe_GameManager::giveAwayBallInGaming(int count) {
    auto* touch = Q5_07_MoTaVe_touchManager::instance;
    if (touch) touch->canOperate = false;
    // The shots are the rules' at once; the flight only shows them arriving.
    rules_->giveAwayBallInGaming(count);
    // The UI may run this after its flight, so it looks the singletons up again instead of keeping
    // pointers from before. The shot count is read from the rules at that moment too.
    auto done = [this] {
        if (auto* t = Q5_07_MoTaVe_touchManager::instance) t->canOperate = true;
        auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
        if (ui && rules_->residueBallNum > 10) ui->showAddBallBtnObj(false, false);
        if (ui) ui->setResidueBallNum(rules_->residueBallNum);
        syncTray(true);
    };
    if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance)
        ui->addBallAni(count, eng::bindTo(*this, done));
    else
        done();
}

void Q5_07_MoTaVe_GameManager::resurgence(BallType kind) {
    int shots = Q5_07_MoTaVe_ConfigManager::GetGameSystemConfig().giveBallNum;
    // A configured count of zero or less would revive the player without a shot, so 5 is used
    // instead.
    if (shots <= 0) shots = 5;
    // The prop is the player's before it flies to its button.
    bubble_props::add(kind, 1);
    rules_->resurgence(shots);
    gameEndType = 0;
    isGameEnd = false;
    isDoGameEnd = false;
    // Has to be reset together with the other end flags: left set, it would make judgeGameEnd
    // return at once and the revived level could not be won or lost.
    endRun_ = false;
    auto* ui = Q5_07_MoTaVe_gameUIManager::instance;
    if (ui) {
        // The same limit of ten as in giveAwayBallInGaming, which hides this button above it: a
        // revival with 5 shots shows the button, one with 15 does not.
        if (shots <= 10) ui->showAddBallBtnObj(true, false);
        ui->ShowGameParticle(true);
    }
    auto done = [this, kind] {
        auto* ui2 = Q5_07_MoTaVe_gameUIManager::instance;
        if (ui2) {
            ui2->showSetAni(true);
            ui2->setResidueBallNum(rules_->residueBallNum);
            ui2->showPropAddAni(kind, 1);
        }
        syncTray(true);
        if (auto* touch = Q5_07_MoTaVe_touchManager::instance) {
            // Input returns only after the new shots have arrived and the tray shows them;
            // `isShooting` is cleared as well so that a leftover flag cannot block the launcher
            // swap.
            touch->canOperate = true;
            touch->isShooting = false;
        }
    };
    if (ui)
        ui->addBallAni(shots, eng::bindTo(*this, done));
    else
        done();
}

}  // namespace bubble
