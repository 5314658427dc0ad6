/*
 * Drives the screen around the bubble board: the level, shots, score and star displays, the
 * extra-shots button, encouragement tips, pooled effects and range marks, and the closing show of
 * a won level. awake() turns scene nodes into handles that the other methods read. A level runs
 * from gameInit(), which resets the counters, through hideUI() and showUI(), which move the bars,
 * to shootResidualBall(), which leads to gameEnd() for the saved record and to breakGlass() for
 * the next level. Score and stars exist twice: `score` and `acturllyStarInd` hold what is earned,
 * while `scoreTween_` and `curStarInd_` hold what is shown and catch up by tween.
 */
#include "bubble/game_ui.h"

#include <algorithm>
#include <cmath>

#include "bubble/ball_art.h"
#include "bubble/ball_item.h"
#include "bubble/bubble_i18n.h"
#include "bubble/bubble_module.h"
#include "bubble/bubble_video.h"
#include "bubble/game_manager.h"
#include "bubble/home_page.h"
#include "bubble/panels.h"
#include "bubble/prop_button.h"
#include "bubble/rules/level_file.h"
#include "bubble/rules/module_values.h"
#include "bubble/rules/stored_records.h"
#include "bubble/star_item.h"
#include "bubble/touch_manager.h"
#include "engine/anim/particle_emitter.h"
#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/owned_call.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/kit/rules/flight_plan.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "framework/ui_manager.h"

namespace bubble {

namespace {
constexpr const char* kEffects = "Q5_07_MoTaVe/prefab/effect/";
// One id for every score count-up, so that a new one, a new level, the closing show or onDestroy()
// can stop the one still running.
constexpr const char* kScoreTween = "gameManTweenID1";
// The distance both bars are parked off their place: the top bar at +400, the bottom bar at -400.
constexpr float kTopHidden = 400;

// Adds the group when the object has none, so callers can fade any node without the scene having
// prepared it.
eng::CanvasGroup& groupOf(eng::GameObject& object) {
    auto* group = object.getComponent<eng::CanvasGroup>();
    return group ? *group : *object.addComponent<eng::CanvasGroup>();
}
}  // namespace

Q5_07_MoTaVe_gameUIManager* Q5_07_MoTaVe_gameUIManager::instance = nullptr;

// A missing node gives a warning and null. awake() stores that as an empty handle, which is why
// later methods test a handle before they use it.
eng::GameObject* Q5_07_MoTaVe_gameUIManager::find(std::string_view path) const {
    eng::GameObject* found = gameObject().find(path);
    if (!found) eng::logWarn("bubble: the game screen has no ", path);
    return found;
}

void Q5_07_MoTaVe_gameUIManager::awake() {
    instance = this;
    auto handle = [this](std::string_view path) {
        eng::GameObject* found = find(path);
        return found ? found->handle() : eng::Handle<eng::GameObject>();
    };
    topObj_ = handle("topObj");
    topFadeObj_ = handle("topObj/topFadeObj");
    btnSet_ = handle("topObj/btn_set");
    labLevel_ = handle("topObj/topFadeObj/lab_level");
    labScore_ = handle("topObj/topFadeObj/lab_score");
    scoreFill_ = handle("topObj/topFadeObj/igm_value/fill");
    starPa_ = handle("topObj/topFadeObj/starPa");
    starBoardPa_ = handle("topObj/topFadeObj/starBoardPa");
    downMoveObj_ = handle("downMoveObj");
    labShoot_ = handle("downMoveObj/shots/lab_shoot");
    addBallBtnObj_ = handle("downMoveObj/addBallBtnObj");
    addBallPa_ = handle("addBallPa");
    addBallHeightLight_ = handle("addBallHeightLight");
    flyItemPa_ = handle("flyItemPa");
    encouragePa_ = handle("encouragePa");
    bossLog_ = handle("bossLog");
    // Effects and range marks live under the manager's board node, a sibling of this screen, so
    // they are looked up from the parent. Their positions are therefore in the board's
    // coordinates, not this screen's.
    if (eng::GameObject* root = gameObject().parent()) {
        if (eng::GameObject* fx = root->find("GameManager/shouldMoveObj/effectPa")) effectPa_ = fx->handle();
        if (eng::GameObject* range = root->find("GameManager/shouldMoveObj/rangePa"))
            rangePa_ = range->handle();
    }
    topEndShowObj_ = handle("topEndPa/topEndShowPa/topEndShowObj");
    showBallSke_ = handle("showBallSke");
    showBallEffect_ = handle("showBallEffect");
    addBtnSke_ = handle("downMoveObj/addBallBtnObj/addBtnSke");
    ballAddAniSke_ = handle("ballAddAniSke");
    if (addBallBtnObj_) {
        // Remembered because the end of a game slides the button 200 to the right; the next show
        // puts it back here. Scale 0 keeps it out of sight until then.
        addTenLogoPos_ = addBallBtnObj_->transform().anchoredPosition();
        addBallBtnObj_->transform().setLocalScale({0, 0, 1});
    }
    // The listeners below hang on the skeletons, not on this object, so they hold a handle and
    // look the screen up again at each completion.
    auto self = handleAs<Q5_07_MoTaVe_gameUIManager>();
    // The extra-shots button (its skin "10" set in the scene) pulses three times, then wiggles once, for as
    // long as the scene lives.
    if (auto* ske = addBtnSke_ ? addBtnSke_->getComponent<eng::SkeletalAnimation>() : nullptr) {
        ske->state().addCompleteListener([self](eng::TrackEntry& entry) {
            auto* ui = self.get();
            // A hidden button rests; showing it starts the cycle again.
            if (!ui || !ui->addBallBtnObjStatue) return;
            if (entry.animationName() == "animation1") {
                ui->addBannBtnAni();
                return;
            }
            // addBannBtnAni() has already played the first pulse. Its end makes the count 1 and
            // the second end makes it 2, each starting another pulse; the third end makes it 3 and
            // starts the wiggle "animation1", whose end goes back to addBannBtnAni() and a count
            // of 0.
            ui->addBannBtnAniTimes += 1;
            auto* skeleton = ui->addBtnSke_->getComponent<eng::SkeletalAnimation>();
            bubble_module::PlayAni(skeleton, ui->addBannBtnAniTimes <= 2 ? "animation" : "animation1", false);
        });
    }
    // The glass reports each finished animation by name; onGlassAniComplete() picks out the shakes
    // and counts them.
    if (auto* glass = topEndShowObj())
        glass->state().addCompleteListener([self](eng::TrackEntry& entry) {
            if (auto* ui = self.get()) ui->onGlassAniComplete(entry.animationName());
        });
}

eng::SkeletalAnimation* Q5_07_MoTaVe_gameUIManager::topEndShowObj() const {
    return topEndShowObj_ ? topEndShowObj_->getComponent<eng::SkeletalAnimation>() : nullptr;
}

void Q5_07_MoTaVe_gameUIManager::topEndShowObjDoAni(const std::string& ani, bool isLoop) {
    bubble_module::PlayAni(topEndShowObj(), ani, isLoop);
}

// The count has to be reset with the first pulse, or the listener would go straight to the wiggle
// in the next cycle.
void Q5_07_MoTaVe_gameUIManager::addBannBtnAni() {
    addBannBtnAniTimes = 0;
    if (addBtnSke_)
        bubble_module::PlayAni(addBtnSke_->getComponent<eng::SkeletalAnimation>(), "animation", false);
}

// Grows the front ball into the launcher and then calls `resovel`. Without the entrance this takes
// 0.2 + 0.2 = 0.4 s; with it, 0.5 + 0.3 s of waiting come first, 1.2 s together.
void Q5_07_MoTaVe_gameUIManager::showShootBall(std::function<void()> resovel) {
    auto ballStep = [this, resovel = std::move(resovel)] {
        auto* manager = Q5_07_MoTaVe_GameManager::instance;
        Q5_07_MoTaVe_ballItem* front = manager ? manager->launcherView() : nullptr;
        // With no ball to show the callback still runs, so a caller that waits for it goes on.
        if (!front) {
            if (resovel) resovel();
            return;
        }
        float s = Q5_07_MoTaVe_GlobalValue::ballScal;
        // Tweens on a ball view are filed under its `sortInd`. An older one left running would
        // write the same scale as the sequence below.
        eng::killTweens(front->sortInd);
        // The view's resting scale stays 0 while it grows and becomes `s` only at the end of the
        // sequence.
        front->initScale = 0;
        front->transform().setLocalScale({0, 0, 1});
        auto target = front->gameObject().handle();
        eng::sequence()
            .append(eng::tweenScale(target, 1.3f * s, 0.2f))
            .append(eng::tweenScale(target, s, 0.2f))
            .appendCallback(eng::bindTo(
                *this,
                [target, s, resovel] {
                    // The view may be gone by the time the sequence ends, so it is fetched again
                    // through the handle; the callback runs either way.
                    if (auto* view = target ? target->getComponent<Q5_07_MoTaVe_ballItem>() : nullptr)
                        view->initScale = s;
                    if (resovel) resovel();
                }))
            .setTarget(gameObject().handle());
    };
    if (!isShouldShowBallEffect) {
        ballStep();
        return;
    }
    // Cleared before the entrance starts, so one request plays it once and the next call takes the
    // short way above.
    isShouldShowBallEffect = false;
    // The front ball waits unseen while the launcher's entrance plays.
    if (auto* manager = Q5_07_MoTaVe_GameManager::instance)
        if (auto* front = manager->launcherView()) {
            eng::killTweens(front->sortInd);
            front->transform().setLocalScale({0, 0, 1});
        }
    if (showBallEffect_)
        if (auto* effect = showBallEffect_->getComponent<eng::ParticleEmitter>()) effect->play();
    once(0.5f, [this, ballStep] {
        bubble_module::play("elements show");
        if (showBallSke_) {
            showBallSke_->setActive(true);
            bubble_module::PlayAni(showBallSke_->getComponent<eng::SkeletalAnimation>(), "animation", false);
            float s = 0.77f * Q5_07_MoTaVe_GlobalValue::scal;
            showBallSke_->transform().setLocalScale({s, s, 1});
        }
        once(0.3f, ballStep);
    });
}

// The instance is cleared only if it is still this object; a newer screen that has already
// registered itself in awake() keeps its place.
void Q5_07_MoTaVe_gameUIManager::onDestroy() {
    if (instance == this) instance = nullptr;
    eng::killTweens(kScoreTween);
}

// The delayed calls of this class go through here: bindTo() ties the call to this component, and
// the timer is given the game object as its owner.
void Q5_07_MoTaVe_gameUIManager::once(float delay, std::function<void()> call) {
    VoskarSDKTimer::Once(delay, eng::bindTo(*this, std::move(call)), &gameObject());
}

void Q5_07_MoTaVe_gameUIManager::setLabel(const eng::Handle<eng::GameObject>& label,
                                          const std::string& value) {
    if (!label) return;
    if (auto* text = label->getComponent<eng::Text>()) text->setText(value);
}

void Q5_07_MoTaVe_gameUIManager::openPanel(const std::string& name) {
    VoskarSDK_UIManager::GetInstance().ShowPanel(name);
}

// Gives null for a ball kind that has no prop button and for a button absent from the scene, so
// callers test the result. Unlike find(), it logs nothing.
Q5_07_MoTaVe_propBtn* Q5_07_MoTaVe_gameUIManager::propButton(BallType kind) const {
    const char* path = kind == BallType::universalBall          ? "downMoveObj/univPropBtn"
                       : kind == BallType::bomb                 ? "downMoveObj/bombPropBtn"
                       : kind == BallType::fireBall             ? "downMoveObj/firePropBtn"
                       : kind == BallType::flashBallBeProactive ? "downMoveObj/flashPropBtn"
                                                                : nullptr;
    if (!path) return nullptr;
    eng::GameObject* found = gameObject().find(path);
    return found ? found->getComponent<Q5_07_MoTaVe_propBtn>() : nullptr;
}

// ---------------------------------------------------------------- level start and bars

void Q5_07_MoTaVe_gameUIManager::gameInit(const std::vector<int>& stars, int actualBalls, int curLV) {
    // A new level starts with no prop armed and fresh counts. Only the fire ball and the bomb can
    // be given away by showEncourageTip(), so only their giveaway is withdrawn.
    for (BallType kind :
         {BallType::fireBall, BallType::bomb, BallType::universalBall, BallType::flashBallBeProactive})
        if (auto* button = propButton(kind)) {
            if (kind == BallType::fireBall || kind == BallType::bomb) button->giveAway(false);
            button->cancleProp();
            button->FreshNum();
        }
    hideBombShowRange();
    topUIShowOver = false;
    setCurStarInd(0);
    acturllyStarInd = 0;
    starScore = stars;
    // The star code reads three thresholds, so a short list repeats its last value: {100, 200}
    // becomes {100, 200, 200}, and an empty list becomes {1, 1, 1}.
    starScore.resize(3, starScore.empty() ? 1 : starScore.back());
    // Kept at 1 or more because the score bar and the star positions divide by it.
    lastStarScore = std::max(1, starScore[2]);
    // The old count-up is stopped before the score is reset, or it would go on writing into the
    // new level's display. setScoreTween(0) then passes its own guard, since 0 is not above 0, and
    // redraws the label and the bar as empty.
    eng::killTweens(kScoreTween);
    score = 0;
    scoreTween_ = 0;
    setScoreTween(0);
    // Counted up from 0: at once below 25 shots, over 0.76 s from 25.
    setResidueBallNum(0);
    if (actualBalls < 25) {
        setResidueBallNum(actualBalls);
    } else {
        // The counter itself is tweened, not just its label, so `residueBallNum_` reads lower than
        // the level's shots until the count-up ends.
        eng::tweenValue(0, actualBalls, 0.76f, [this](int v) {
            setResidueBallNum(v);
        }).setTarget(gameObject().handle());
    }
    if (labLevel_)
        if (auto* label = labLevel_->getComponent<Q5_07_MoTaVe_i18nLabel>())
            label->init("level", {std::to_string(curLV), std::nullopt});
    float width = 330;
    if (eng::GameObject* bar = gameObject().find("topObj/topFadeObj/igm_value"))
        width = bar->transform().size().x;
    for (size_t i = 0; i < 3; ++i) {
        // Places each star at its share of the bar, measured from the bar's centre. With
        // thresholds {300, 600, 1000} and a width of 330 the stars sit at -66, 33 and 165, so the
        // third is at the right end.
        float x = static_cast<float>(starScore[i]) / lastStarScore * width - width / 2;
        for (auto* parent : {starPa_.get(), starBoardPa_.get()})
            if (parent && i < parent->children().size())
                parent->child(i)->transform().setAnchoredPosition({x, 0});
    }
}

// Parks the bars for showUI() to bring in. Clearing `actOver` makes the pause button ignore
// presses until the top bar is back in place. The bottom bar is moved only when it is set to slide
// on every level change.
void Q5_07_MoTaVe_gameUIManager::hideUI() {
    showAddBallBtnObj(false, false);
    actOver = false;
    if (topObj_) topObj_->transform().setAnchoredPosition({0, kTopHidden});
    if (isShowDownAniInJump && downMoveObj_) downMoveObj_->transform().setAnchoredPosition({0, -kTopHidden});
}

void Q5_07_MoTaVe_gameUIManager::showUI() {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    // The boss sign grows, holds, shrinks and is switched off after 1.2 s. It runs beside the
    // bars' sequences and nothing waits for it.
    if (bossLog_ && manager && Q5_07_MoTaVe_ConfigManager::JudgeIsBossLv(manager->curLV)) {
        bossLog_->setActive(true);
        bossLog_->transform().setLocalScale({0, 0, 1});
        groupOf(*bossLog_).alpha = 1;
        eng::sequence()
            .append(eng::tweenScale(bossLog_, 1.1f, 0.25f))
            .append(eng::tweenScale(bossLog_, 1, 0.1f))
            .appendInterval(0.5f)
            .append(eng::tweenScale(bossLog_, 1.1f, 0.1f))
            .append(eng::tweenScale(bossLog_, 0, 0.25f))
            .appendCallback(eng::bindTo(*this, [this] {
                if (bossLog_) bossLog_->setActive(false);
            }));
    }
    if (topObj_) {
        // shootResidualBall() fades the top bar to 0 after a win, so it has to be made opaque
        // before it slides in again.
        groupOf(*topObj_).alpha = 1;
        eng::sequence()
            .append(eng::tweenAnchorPos(topObj_, {0, -10}, 0.3f))
            .append(eng::tweenAnchorPos(topObj_, {0, 0}, 0.1f))
            .appendCallback(eng::bindTo(*this, [this] {
                // Only after the 0.4 s slide do the settings button and the pause action start to
                // answer.
                showSetAni(true);
                topUIShowOver = true;
                actOver = true;
            }));
    }
    // The first show slides the bottom bar in whatever the setting is, and so parks it here
    // itself; hideUI() parks it only when the setting is on.
    if ((isFirstShowUI_ || isShowDownAniInJump) && downMoveObj_) {
        isFirstShowUI_ = false;
        downMoveObj_->transform().setAnchoredPosition({0, -kTopHidden});
        eng::sequence()
            .append(eng::tweenAnchorPos(downMoveObj_, {0, -10}, 0.3f))
            .append(eng::tweenAnchorPos(downMoveObj_, {0, 0}, 0.1f));
    }
}

void Q5_07_MoTaVe_gameUIManager::showSetAni(bool isShow) {
    if (btnSet_)
        if (auto* button = btnSet_->getComponent<eng::Button>()) button->interactable = isShow;
}

// Fades the top bar down to 60/255. `isHideTop_` holds the latest wish, while `isHidingTop_` and
// `isShowingTop_` say which fade is running. A call during a fade only changes the wish, and the
// fade's end acts on it, so two fades do not fight over the same alpha.
void Q5_07_MoTaVe_gameUIManager::hideTop() {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    if (!topFadeObj_ || (manager && manager->isMoveTop())) return;
    isHideTop_ = true;
    if (isShowingTop_ || isHidingTop_) return;
    auto& group = groupOf(*topFadeObj_);
    constexpr float kFaded = 60.0f / 255;
    if (group.alpha <= kFaded) return;
    isHidingTop_ = true;
    // The time follows the distance at 700 alpha steps of 255 a second: from full alpha it is 195
    // / 700, about 0.28 s, and less from a partly faded bar.
    eng::tweenFade(group.handleAs<eng::CanvasGroup>(), kFaded, (group.alpha - kFaded) * 255 / 700)
        .setEase(eng::Ease::InSine)
        .onComplete(eng::bindTo(*this, [this] {
            isHidingTop_ = false;
            // showTop() was asked for while this fade ran; it could only clear the wish then, so
            // it is called again now.
            if (!isHideTop_) showTop();
        }));
}

// The counterpart of hideTop(), with the same wish and running flags. It moves at 800 alpha steps
// a second, so the way back from 60/255 takes 195 / 800, about 0.24 s.
void Q5_07_MoTaVe_gameUIManager::showTop() {
    isHideTop_ = false;
    if (!topFadeObj_ || isHidingTop_ || isShowingTop_) return;
    auto& group = groupOf(*topFadeObj_);
    if (group.alpha >= 1) return;
    isShowingTop_ = true;
    eng::tweenFade(group.handleAs<eng::CanvasGroup>(), 1, (1 - group.alpha) * 255 / 800)
        .setEase(eng::Ease::Linear)
        .onComplete(eng::bindTo(*this, [this] {
            isShowingTop_ = false;
            if (isHideTop_) hideTop();
        }));
}

// ---------------------------------------------------------------- shots, score and stars

void Q5_07_MoTaVe_gameUIManager::setResidueBallNum(int value) {
    residueBallNum_ = value;
    setLabel(labShoot_, std::to_string(value));
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    // At 10 shots or fewer the extra-shots button comes up, provided the level's ten-shots tip has
    // been shown, its panel is closed and the game is running. showAddBallBtnObj() sets the status
    // at once, so the next shots do not start the entrance again.
    if (value <= 10 && !addBallBtnObjStatue && manager && manager->currentHandHasShowTenTip &&
        manager->isGameStart && !Q5_07_MoTaVe_residueTenPanel::instance && !manager->isGameEnd)
        showAddBallBtnObj(true, false);
}

// Shows one step of the count-up: label, bar and stars. A value above the earned score is dropped,
// so a leftover tween cannot show points the level does not have.
void Q5_07_MoTaVe_gameUIManager::setScoreTween(float value) {
    if (value > score) return;
    scoreTween_ = value;
    setLabel(labScore_, std::to_string(static_cast<long long>(value)));
    if (scoreFill_)
        if (auto* image = scoreFill_->getComponent<eng::UiImage>())
            image->fill.amount = std::clamp(value / lastStarScore, 0.0f, 1.0f);
    // A star needs more than its threshold: at 300 of 300 it stays dark. Each call lights one star
    // at most, and the following steps of a count-up light the others.
    if (curStarInd_ < 3 && static_cast<size_t>(curStarInd_) < starScore.size() &&
        value > static_cast<float>(starScore[static_cast<size_t>(curStarInd_)]))
        setCurStarInd(curStarInd_ + 1);
}

// Redraws the whole row from the count, so it serves for resetting as well as for adding: with 2,
// the stars at index 0 and 1 are lit and the rest are dark.
void Q5_07_MoTaVe_gameUIManager::setCurStarInd(int stars) {
    curStarInd_ = stars;
    if (!starPa_) return;
    for (size_t i = 0; i < starPa_->children().size(); ++i)
        if (auto* star = starPa_->child(i)->getComponent<Q5_07_MoTaVe_starItem>())
            star->showStar(static_cast<int>(i) < stars);
}

// Finds the stars already earned, ahead of the display. It loops because one gain can pass several
// thresholds: with {300, 600, 1000}, going from 250 to 650 gives 2 at once. gameEnd() saves this
// count, not the one shown.
void Q5_07_MoTaVe_gameUIManager::judgeCanAdd() {
    while (acturllyStarInd < 3 && static_cast<size_t>(acturllyStarInd) < starScore.size() &&
           score > static_cast<float>(starScore[static_cast<size_t>(acturllyStarInd)]))
        ++acturllyStarInd;
}

void Q5_07_MoTaVe_gameUIManager::doTweenScoreAni() {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    // Once the closing show has begun, shootResidualBall() brings the display to the final score
    // itself, so no further count-up is started.
    if (manager && manager->gameEndType != 0 && manager->isDoGameEnd) return;
    // 200 points take a second and that is the limit: a gap of 100 takes 0.5 s, a gap of 900 takes
    // 1 s.
    float duration = std::min(std::abs(score - scoreTween_) / 200, 1.0f);
    once(0.3f, [this, duration] {
        // Start and goal are read only now, 0.3 s after the points came in, so points added
        // meanwhile are included. Stopping the earlier count-up first leaves a single tween
        // writing the display.
        eng::killTweens(kScoreTween);
        eng::tweenValue(scoreTween_, score, duration, [this](float v) { setScoreTween(v); })
            .setId(kScoreTween)
            .setTarget(gameObject().handle());
    });
}

// The score has to grow before the other two calls, since judgeCanAdd() compares it with the
// thresholds and doTweenScoreAni() measures the gap still to be shown.
void Q5_07_MoTaVe_gameUIManager::showScore(float points) {
    if (points == 0) return;
    score += points;
    judgeCanAdd();
    doTweenScoreAni();
}

// A prop that clears nothing still earns 20. Otherwise it is 20 a ball plus 30: one ball gives 50,
// three give 90.
void Q5_07_MoTaVe_gameUIManager::addPropScore(int eliNum) {
    showScore(eliNum <= 0 ? 20.0f : 20.0f * static_cast<float>(eliNum) + 30);
}

// ---------------------------------------------------------------- extra shots

void Q5_07_MoTaVe_gameUIManager::showAddBallBtnObj(bool isShow, bool isGameEnd) {
    // Set before the delay and the node test below, because setResidueBallNum() and the pulse
    // listener go by this flag and not by what is visible.
    addBallBtnObjStatue = isShow;
    if (!addBallBtnObj_) return;
    auto& group = groupOf(*addBallBtnObj_);
    if (isShow) {
        once(0.1f, [this] {
            auto* manager = Q5_07_MoTaVe_GameManager::instance;
            // The level may have been decided during the 0.1 s delay; the button then stays away.
            if (!addBallBtnObj_ || (manager && manager->gameEndType != 0)) return;
            addBallBtnObj_->transform().setAnchoredPosition(addTenLogoPos_);
            addBallBtnObj_->transform().setLocalScale({0, 0, 1});
            auto& g = groupOf(*addBallBtnObj_);
            g.alpha = 0;
            float scal = Q5_07_MoTaVe_GlobalValue::scal;
            eng::sequence()
                .append(eng::tweenScale(addBallBtnObj_, 1.2f * scal, 0.2f))
                .join(eng::tweenFade(g.handleAs<eng::CanvasGroup>(), 1, 0.2f))
                .append(eng::tweenScale(addBallBtnObj_, scal, 0.2f))
                .appendCallback(eng::bindTo(*this, [this] { addBannBtnAni(); }))
                .setTarget(addBallBtnObj_);
        });
        return;
    }
    // At the end of a game the button slides off to the right and keeps its size and alpha. In the
    // other case, below, it vanishes at once.
    if (isGameEnd) {
        eng::Vec2 at = addBallBtnObj_->transform().anchoredPosition();
        eng::tweenAnchorPos(addBallBtnObj_, {at.x + 200, at.y}, 0.2f);
        return;
    }
    group.alpha = 0;
    addBallBtnObj_->transform().setLocalScale({0, 0, 1});
}

void Q5_07_MoTaVe_gameUIManager::showAddBallHeightLight() {
    auto* image = addBallHeightLight_ ? addBallHeightLight_->getComponent<eng::UiImage>() : nullptr;
    if (!image) return;
    auto flash = image->handleAs<eng::UiImage>();
    eng::killTweensOf(*image);
    eng::sequence()
        .append(eng::tweenFade(flash, 0.8f, 0.1f))
        .append(eng::tweenFade(flash, 0, 0.1f))
        .setTarget(addBallHeightLight_);
}

// Flies `num` balls to the launcher's first slot and adds one shot for each that lands, then calls
// `resovel`. The slot's position comes from the manager, with a fixed place as the fallback.
void Q5_07_MoTaVe_gameUIManager::addBallAni(int num, std::function<void()> resovel) {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    eng::Vec2 target{0, -470};
    if (manager && manager->shootBallPosInfo_ && !manager->shootBallPosInfo_->children().empty())
        target = manager->shootBallPosInfo_->child(0)->transform().anchoredPosition();
    if (addBallHeightLight_) addBallHeightLight_->transform().setAnchoredPosition(target);
    if (ballAddAniSke_) {
        ballAddAniSke_->setActive(true);
        if (auto* ske = ballAddAniSke_->getComponent<eng::SkeletalAnimation>()) {
            ske->setSkin("skin_" + std::to_string(num));
            bubble_module::PlayAni(ske, "animation2", false);
        }
    }
    // Shared between the flights, because each sequence keeps its own copy of the callback yet all
    // must raise the same count; the flight that brings it to `num` calls `done`.
    auto arrived = std::make_shared<int>(0);
    auto done = std::make_shared<std::function<void()>>(std::move(resovel));
    for (int i = 0; i < num; ++i) {
        eng::GameObject* ball = takeEffect("addBallPre", addBallPa_.get());
        if (!ball) {
            // A ball that could not be made counts as arrived, or the total would never reach
            // `num` and the caller would wait for ever.
            ++*arrived;
            continue;
        }
        const auto& ids = Q5_07_MoTaVe_newElementData::getNormalID();
        std::string id =
            ids.empty()
                ? "1"
                : ids[static_cast<size_t>(kit::cosmeticRandom().range(0, static_cast<int>(ids.size())))];
        if (auto* image = ball->getComponent<eng::UiImage>()) image->setSprite(bubble_art::bodySprite(id));
        float s = Q5_07_MoTaVe_GlobalValue::ballScal;
        ball->transform().setLocalScale({s, s, 1});
        eng::Vec2 p{static_cast<float>(kit::cosmeticRandom().range(-30, 30)),
                    static_cast<float>(kit::cosmeticRandom().range(-30, 30))};
        ball->transform().setAnchoredPosition(p);
        float r1 = kit::cosmeticRandom().rangeF(50, 100) * (kit::cosmeticRandom().range(0, 2) ? 1 : -1);
        float r2 = kit::cosmeticRandom().rangeF(50, 100) * (kit::cosmeticRandom().range(0, 2) ? 1 : -1);
        // The bend in the flight. The start lies within 30 of the origin, so half the offset to
        // the target is roughly midway; 50 to 100 is then added or taken off on each axis, which
        // makes the balls fan out.
        eng::Vec2 mid{(target.x - p.x) / 2 + r1, (target.y - p.y) / 2 + r2};
        float time = kit::cosmeticRandom().rangeF(0.4f, 0.7f);
        auto handle = ball->handle();
        // Starts are 0.03 s apart: the first ball leaves after 0.2 s and the tenth after 0.47 s,
        // and each then flies for 0.4 to 0.7 s.
        eng::sequence()
            .appendInterval(0.2f + 0.03f * static_cast<float>(i))
            .appendCallback([] { bubble_module::play("open"); })
            .append(eng::tweenAnchorPos(handle, mid, time * 0.5f))
            .append(eng::tweenAnchorPos(handle, target, time * 0.5f))
            .appendCallback(eng::bindTo(*this,
                                        [this, handle, arrived, done, num] {
                                            // Added on landing, so the shown number climbs with
                                            // the balls; until the last one is in, the counter is
                                            // still short of the full gift.
                                            setResidueBallNum(residueBallNum_ + 1);
                                            showAddBallHeightLight();
                                            // The ball swells into the slot and is gone (free again).
                                            if (handle) {
                                                float grown = handle->transform().localScale().x * 1.2f;
                                                eng::sequence()
                                                    .append(eng::tweenScale(handle, grown, 0.1f))
                                                    .append(eng::tweenScale(handle, 0, 0.1f))
                                                    .appendCallback([handle] {
                                                        if (handle) handle->setActive(false);
                                                    })
                                                    .setTarget(handle);
                                            }
                                            // Counted at the landing and not after the swelling,
                                            // so `done` may run while the last ball is still
                                            // shrinking away.
                                            if (++*arrived == num && *done) (*done)();
                                        }))
            .setTarget(handle);
    }
    // Covers the case with no flight to report back: `num` is 0, or no ball could be made.
    if (*arrived == num && *done) (*done)();
}

// ---------------------------------------------------------------- buttons

void Q5_07_MoTaVe_gameUIManager::buttonCallBack(const std::string& id) {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    auto* touch = Q5_07_MoTaVe_touchManager::instance;
    if (id == "pause") {
        if (!actOver) return;
        // The same button closes the pause panel when it is already open.
        if (Q5_07_MoTaVe_PausePanel::instance) {
            bubble_module::play("close");
            Q5_07_MoTaVe_PausePanel::instance->ClosePanel();
            return;
        }
        bubble_module::play("ButtonClick");
        // The aim in progress is cancelled before the panel opens over the board.
        ShowGameParticle(false);
        openPanel("pausePanel");
    } else if (id == "addBallTen") {
        // Extra shots are refused while touches are off or a shot is still settling, the same wait
        // that holds for shots, swaps and props.
        if (!touch || !touch->canOperate || !manager || manager->settling()) return;
        bubble_video::show(*this, "GetTenBall", [] {
            // The manager is looked up again when the reward arrives, since the scene may have
            // changed while the video played.
            if (auto* m = Q5_07_MoTaVe_GameManager::instance) m->giveAwayBallInGaming(10);
        });
    } else if (id == "addBall") {
        addBallAni(5, {});
    } else if (manager && id == "fireBallProp") {
        manager->setProp(BallType::fireBall, nullptr);
    } else if (manager && id == "bombProp") {
        manager->setProp(BallType::bomb, nullptr);
    } else if (manager && id == "flashProp") {
        manager->setProp(BallType::flashBallBeProactive, nullptr);
    } else if (manager && id == "universalProp") {
        manager->setProp(BallType::universalBall, nullptr);
    }
}

void Q5_07_MoTaVe_gameUIManager::showPropAddAni(BallType kind, int num) {
    Q5_07_MoTaVe_propBtn* button = propButton(kind);
    eng::GameObject* item = takeEffect("flyItemPre", flyItemPa_.get());
    if (!item || !button) return;
    if (eng::GameObject* img = item->find("img"))
        if (auto* image = img->getComponent<eng::UiImage>()) image->setSprite(bubble_art::propSprite(kind));
    if (eng::GameObject* lab = item->find("lab_num"))
        if (auto* text = lab->getComponent<eng::Text>()) text->setText(eng::cat("+", num));
    item->transform().setAnchoredPosition({0, 0});
    item->transform().setLocalScale({0.3f, 0.3f, 1});
    eng::Vec2 target = button->transform().anchoredPosition();
    auto handle = item->handle();
    eng::sequence()
        .append(eng::tweenScale(handle, 1.2f, 0.25f))
        .appendInterval(0.3f)
        .append(eng::tweenAnchorPos(handle, target, 0.5f).setEase(eng::Ease::InSine))
        .join(eng::tweenScale(handle, 0.6f, 0.5f))
        .appendCallback([handle, kind] {
            // The button's number is refreshed only when the flying item reaches it. The callback
            // is not bound to this screen, so it goes through the static instance and tests it.
            if (handle) handle->setActive(false);
            if (auto* ui = Q5_07_MoTaVe_gameUIManager::instance)
                if (auto* b = ui->propButton(kind)) b->FreshNum();
        })
        .setTarget(handle);
}

void Q5_07_MoTaVe_gameUIManager::showEncourageTip(int num, int operateType) {
    // Type 1 asks for exactly 8 and type 2 for 10 or more: 9 with type 1 gives no tip, 12 with
    // type 2 gives the bomb tip. Other pairs leave `kind` empty and end here.
    std::string kind = (num == 8 && operateType == 1)    ? "fireball"
                       : (num >= 10 && operateType == 2) ? "bomb"
                                                         : "";
    if (kind.empty() || !canShowEncourage) return;
    // Closes the gate for 0.5 s, so that several calls from one shot give one tip and one prop.
    canShowEncourage = false;
    once(0.5f, [this] { canShowEncourage = true; });
    once(0.3f, [this, kind] {
        auto* manager = Q5_07_MoTaVe_GameManager::instance;
        // Tested again after the 0.3 s delay, as the level may have been decided or the ten-shots
        // panel opened in between.
        if ((manager && manager->gameEndType != 0) || Q5_07_MoTaVe_residueTenPanel::instance) return;
        bubble_module::play("free");
        if (eng::GameObject* tip = takeEffect("encouragePre", encouragePa_.get())) {
            // Counts the tips on screen. judgeGameEnd() passes on whether any is left, and the end
            // of each tip asks for the verdict again if the game is over by then, so an end held
            // back by a tip is taken up afterwards.
            ++playingEncourage;
            if (eng::GameObject* lab = tip->find("lab"))
                if (auto* text = lab->getComponent<eng::Text>())
                    text->setText(bubble_text::get("encourage_" + kind));
            tip->transform().setLocalScale({0, 0, 1});
            groupOf(*tip).alpha = 1;
            auto handle = tip->handle();
            eng::sequence()
                .append(eng::tweenScale(handle, 1.1f, 0.2f))
                .append(eng::tweenScale(handle, 1, 0.1f))
                .appendInterval(0.8f)
                .append(eng::tweenFade(groupOf(*tip).handleAs<eng::CanvasGroup>(), 0, 0.2f))
                .appendCallback(eng::bindTo(*this,
                                            [this, handle] {
                                                if (handle) handle->setActive(false);
                                                --playingEncourage;
                                                auto* m = Q5_07_MoTaVe_GameManager::instance;
                                                if (m && m->isGameEnd) judgeGameEnd();
                                            }))
                .setTarget(gameObject().handle());
        }
        BallType prop = kind == "fireball" ? BallType::fireBall : BallType::bomb;
        if (auto* button = propButton(prop)) button->giveAway(true);
    });
}

void Q5_07_MoTaVe_gameUIManager::setGiftFunc() {
    openGiftAward();
}

// Tells the manager that the end panel may be shown only when no encouragement tip is still
// playing.
void Q5_07_MoTaVe_gameUIManager::judgeGameEnd() {
    if (auto* manager = Q5_07_MoTaVe_GameManager::instance) manager->judgeGameEnd(playingEncourage <= 0);
}

// ---------------------------------------------------------------- board effects

eng::GameObject* Q5_07_MoTaVe_gameUIManager::takeEffect(const char* templateName, eng::GameObject* parent) {
    // Effects are pooled by name under their parent: an inactive child of that name is free and is
    // used again, otherwise one is made. Switching an effect off is thus what returns it. Null
    // means there is no parent or no prefab.
    if (!parent) return nullptr;
    std::string name = templateName;
    for (const auto& child : parent->children())
        if (!child->activeSelf() && child->name() == name) {
            // A reused effect still has the scale, alpha and position of its last run, so the
            // caller must set whatever it depends on.
            child->setActive(true);
            return child.get();
        }
    eng::GameObject* made = world().instantiate(std::string(kEffects) + templateName, parent);
    // The new object takes the template's name, because the search above finds free effects by it.
    if (made) made->setName(name);
    return made;
}

// The scale goes from `from` to `to` while the alpha drops to 0 over the same `time`. The effect
// is returned only so that a caller can dress it further, and is null when none could be made.
eng::GameObject* Q5_07_MoTaVe_gameUIManager::burst(const char* templateName, eng::Vec2 pos, eng::Vec3 from,
                                                   eng::Vec3 to, float time) {
    // A pooled effect grows and fades at `pos`, then goes back to its pool.
    eng::GameObject* fx = takeEffect(templateName, effectPa_.get());
    if (!fx) return nullptr;
    fx->transform().setAnchoredPosition(pos);
    fx->transform().setLocalScale(from);
    auto& group = groupOf(*fx);
    group.alpha = 1;
    auto handle = fx->handle();
    eng::sequence()
        .append(eng::tweenScale(handle, to, time))
        .join(eng::tweenFade(group.handleAs<eng::CanvasGroup>(), 0, time))
        .appendCallback([handle] {
            if (handle) handle->setActive(false);
        })
        .setTarget(handle);
    return fx;
}

// The colour goes on the image while burst() fades the group, so the two do not disturb each
// other. A text that is no hex colour leaves the image as it was.
void Q5_07_MoTaVe_gameUIManager::showEleminetEffect(eng::Vec2 pos, const std::string& colour) {
    eng::GameObject* fx = burst("eliPre", pos, {0.5f, 0.5f, 1}, {1.3f, 1.3f, 1}, 0.25f);
    if (!fx) return;
    if (auto* image = fx->getComponent<eng::UiImage>())
        if (auto c = eng::Color::fromHex(colour)) image->color = *c;
}

void Q5_07_MoTaVe_gameUIManager::showPropEffect(int effectType, eng::Vec2 pos) {
    // 1 flash: a beam along the row; 3 bomb: a ring; 4 universal: a smaller ring.
    bubble_module::play(effectType == 1 ? "flash" : "bomb");
    if (effectType == 1) {
        // The beam is centred on x 0 and takes only its height from the hit. Its width stays fixed
        // while its thickness grows from 0.3 to 1.6.
        burst("flashPre", {0, pos.y}, {1, 0.3f, 1}, {1, 1.6f, 1}, 0.35f);
        return;
    }
    float grow = effectType == 3 ? 2.6f : 1.4f;
    burst("bombPre", pos, {0.3f, 0.3f, 1}, {grow, grow, 1}, 0.35f);
}

void Q5_07_MoTaVe_gameUIManager::showBeFire(eng::Vec2 pos) {
    burst("firePre", pos, {0.6f, 0.6f, 1}, {1.2f, 1.2f, 1}, 0.3f);
}

// The old marks are hidden first, which frees them for takeEffect(), so repeated aiming reuses the
// same objects. An empty list simply clears the display.
void Q5_07_MoTaVe_gameUIManager::markRange(const std::vector<Vec2>& cells) {
    hideBombShowRange();
    if (!rangePa_) return;
    for (Vec2 at : cells)
        if (eng::GameObject* mark = takeEffect("rangePre", rangePa_.get()))
            mark->transform().setAnchoredPosition({at.x, at.y});
}

// Marks the balls a bomb would reach from `cell`, leaving out empty cells. A negative cell, or no
// manager, gives an empty list and so wipes the marks.
void Q5_07_MoTaVe_gameUIManager::showBombShowRange(int cell) {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    std::vector<Vec2> cells;
    if (manager && cell >= 0)
        for (const auto& probe :
             manager->rules().gridManager.findBallInSideByIndexToShowRange(cell, bombCycle))
            if (probe.hasBall) cells.push_back(probe.pos);
    markRange(cells);
}

void Q5_07_MoTaVe_gameUIManager::showLightRange(int cell) {
    // The flash ball's reach: the balls of the landing row and the row above it.
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    std::vector<Vec2> cells;
    if (manager && cell >= 0) {
        int line = manager->rules().gridManager.getGridInfoByIndex(cell).line;
        for (const auto& ball : manager->rules().gridOperateManager.allBall)
            if (ball->ball && (ball->gridInfo.line == line || ball->gridInfo.line == line - 1))
                cells.push_back(ball->gridInfo.pos());
    }
    markRange(cells);
}

// The rules themselves are asked which balls the path would burn, so the preview is worked out by
// the rules and not by a second test here.
void Q5_07_MoTaVe_gameUIManager::showFireBallRange(const std::vector<Vec2>& boardPath) {
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    std::vector<Vec2> cells;
    if (manager)
        for (const auto& ball : manager->rules().gridOperateManager.getFireBallHappendBall(boardPath).eliBall)
            cells.push_back(ball->gridInfo.pos());
    markRange(cells);
}

void Q5_07_MoTaVe_gameUIManager::hideBombShowRange() {
    if (!rangePa_) return;
    for (const auto& child : rangePa_->children()) child->setActive(false);
}

// Only `false` has an effect: it cancels the touch in progress. With `true` nothing happens.
void Q5_07_MoTaVe_gameUIManager::ShowGameParticle(bool isShow) {
    if (!isShow)
        if (auto* touch = Q5_07_MoTaVe_touchManager::instance) touch->CancelTouchInPanelOpen();
}

// ---------------------------------------------------------------- the won level's end

const std::vector<Q5_07_MoTaVe_gameUIManager::skeInfoStr>& Q5_07_MoTaVe_gameUIManager::glassBreakTable() {
    // Each row is a name and an offset from the glass. breakGlass() chooses the animation and the
    // range of the delay by the name, so a new name here needs a branch there.
    static const std::vector<skeInfoStr> table{{"stone", -2, -43},
                                               {"stone", -223, 69},
                                               {"stone", 248, 36},
                                               {"stoneAndYanwu", 73, 51},
                                               {"stoneAndYanwu", -295, 42},
                                               {"stoneAndYanwu", 304, -15},
                                               {"stoneAndYanwu", -106.355f, -48},
                                               {"stoneAndYanwu", 150, -74},
                                               {"yanwu", -89, 56},
                                               {"yanwu", -259, -55},
                                               {"yanwu", 167, -3}};
    return table;
}

void Q5_07_MoTaVe_gameUIManager::makeGlassBreakObjects() {
    // Made once a scene beside the glass top's holder, and replayed at every win.
    auto* glass = topEndShowObj();
    // A filled list means the pieces exist already. Without a glass there is nothing to copy from,
    // and breakGlass() then finds an empty list.
    if (!topEndShowObjAni_.empty() || !glass) return;
    eng::GameObject* holder = glass->gameObject().parent();
    eng::GameObject* layer = holder ? holder->parent() : nullptr;
    if (!layer) return;
    // The pieces hang two levels above the glass, so the holder's y and the glass's own y are
    // added to bring them to its height.
    float baseY = glass->transform().anchoredPosition().y + holder->transform().anchoredPosition().y;
    for (const skeInfoStr& row : glassBreakTable()) {
        eng::GameObject* piece = world().createObject(row.name);
        piece->setLayer(gameObject().layer());
        piece->transform().setParent(&layer->transform(), false);
        piece->transform().setLocalScale({1, 1, 1});
        piece->transform().setAnchoredPosition({row.x, row.y + baseY});
        piece->transform().setSizeDelta(glass->transform().size());
        auto* ske = piece->addComponent<eng::SkeletalAnimation>();
        // The pieces share the glass's skeleton data and differ from it by their skin.
        ske->setData(glass->state().dataPtr());
        // The copy shows its stones and smoke, not a second pane.
        ske->initialSkin = "debris";
        ske->setSkin("debris");
        piece->setActive(false);
        topEndShowObjAni_.push_back(piece->handle());
    }
}

// Starts two independent tracks: the glass shakes twice and breaks, which leads to the next level,
// while the unused shots are turned into points and gameEnd() saves the result.
void Q5_07_MoTaVe_gameUIManager::shootResidualBall(int curLV) {
    makeGlassBreakObjects();
    auto sequence = std::make_shared<EndSequence>();
    sequence->curLV = curLV;
    // Has to be set before the shake starts, because onGlassAniComplete() and breakGlass() do
    // nothing without a sequence.
    endSequence_ = sequence;
    int n = residueBallNum_;
    float countDown = n >= 25 ? 0.44f : 0;
    if (auto* glass = topEndShowObj()) {
        glass->setTimeScale(1.3f);
        topEndShowObjDoAni("doudong", false);
    } else {
        // Without a glass top the level still goes on once its shake would have ended.
        once(0.5f, [this] { breakGlass(); });
    }
    auto* manager = Q5_07_MoTaVe_GameManager::instance;
    if (n > 0) {
        float bonus = static_cast<float>(Q5_07_MoTaVe_GameRules::residualBonus(n));
        // The bonus goes to this screen's score and to the rules' score alike, so the two totals
        // stay level; judgeCanAdd() must follow so that the saved stars include it.
        score += bonus;
        if (manager) manager->rules().score += static_cast<int>(bonus);
        judgeCanAdd();
        // If the bonus earns a star that is not yet shown, the top bar stays 0.3 s longer so that
        // the star can be seen.
        if (curStarInd_ < 3 && score > static_cast<float>(starScore[static_cast<size_t>(curStarInd_)]))
            sequence->stayTime = 0.3f;
        eng::killTweens(kScoreTween);
        if (countDown > 0) {
            // Only the label runs down to 0; `residueBallNum_` keeps its value.
            eng::tweenValue(n, 0, countDown, [this](int v) {
                setLabel(labShoot_, std::to_string(v));
            }).setTarget(gameObject().handle());
            eng::tweenValue(scoreTween_, score, countDown, [this](float v) { setScoreTween(v); })
                .setId(kScoreTween)
                .setTarget(gameObject().handle());
        } else {
            setLabel(labShoot_, "0");
            setScoreTween(score);
        }
    }
    float stayTime = sequence->stayTime;
    // The record waits for the count-down and the pause: with 30 shots left and a new star that is
    // 0.44 + 0.3 = 0.74 s. The top bar starts to fade at 0.44 s.
    once(countDown + stayTime, [this, curLV] { gameEnd(curLV, true); });
    once(countDown, [this, stayTime] {
        if (topObj_) eng::tweenFade(groupOf(*topObj_).handleAs<eng::CanvasGroup>(), 0, stayTime + 0.1f);
    });
}

void Q5_07_MoTaVe_gameUIManager::onGlassAniComplete(const std::string& animation) {
    auto sequence = endSequence_;
    if (!sequence || !sequence->canDoAniCallBack || animation != "doudong") return;
    // The first shake's end makes this 1 and plays the shake again; the second makes it 2 and
    // breaks the glass. Shakes that end after the break are ignored by the test above.
    sequence->shakeTimes += 1;
    if (sequence->shakeTimes < 2) {
        topEndShowObjDoAni("doudong", false);
        return;
    }
    breakGlass();
}

void Q5_07_MoTaVe_gameUIManager::breakGlass() {
    auto sequence = endSequence_;
    if (!sequence || !sequence->canDoAniCallBack) return;
    // Cleared before anything else, so the glass breaks once for each sequence, whether the
    // shake's end or the timer for a missing glass gets here.
    sequence->canDoAniCallBack = false;
    shakeCamera();
    bubble_module::play("guoguan");
    topEndShowObjDoAni("fangda", false);
    if (auto* glass = topEndShowObj()) glass->setTimeScale(1.2f);
    float lastSmoke = 0;
    for (const auto& piece : topEndShowObjAni_) {
        if (!piece) continue;
        const std::string& name = piece->name();
        float delay = 0;
        const char* animation = nullptr;
        if (name == "stone") {
            delay = kit::cosmeticRandom().rangeF(0, 0.3f);
            animation = "shitou";
        } else if (name == "yanwu") {
            delay = kit::cosmeticRandom().rangeF(0.5f, 0.9f);
            animation = "yanwu";
            // Only pure smoke pieces count here, since the latest of them sets the time of the
            // next level below.
            lastSmoke = std::max(lastSmoke, delay);
        } else if (name == "stoneAndYanwu") {
            delay = kit::cosmeticRandom().rangeF(0, 0.2f);
            animation = "shitou+yanwu";
        } else {
            continue;
        }
        auto start = [piece, animation] {
            if (!piece) return;
            piece->setActive(true);
            bubble_module::PlayAni(piece->getComponent<eng::SkeletalAnimation>(), animation, false);
        };
        if (delay > 0)
            once(delay, start);
        else
            start();
    }
    // The next level begins 0.5 s before the last smoke starts: smoke delays of 0.6 and 0.8 s give
    // 0.3 s. The smoke therefore drifts over the change of level. With no smoke pieces the wait is
    // 0.
    once(std::max(0.0f, lastSmoke - 0.5f), [] {
        if (auto* m = Q5_07_MoTaVe_GameManager::instance) m->goNextLv();
    });
}

void Q5_07_MoTaVe_gameUIManager::gameEnd(int curLV, bool isSuccess) {
    for (BallType kind :
         {BallType::fireBall, BallType::bomb, BallType::universalBall, BallType::flashBallBeProactive})
        if (auto* button = propButton(kind)) {
            if (kind == BallType::fireBall || kind == BallType::bomb) button->giveAway(false);
            button->cancleProp();
        }
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    UnlockLVInfo info = parseUnlockLVInfo(store.GetString(kKeyUnlockLVInfo, ""));
    // Enters the earned stars into the parsed record. `change` tells whether the record differs
    // now and how many stars go to the star box, and the writes below depend on it.
    LevelRecordChange change = recordLevelEnd(info, curLV, acturllyStarInd, isSuccess);
    int newest = parseTempLV(store.GetString(kKeyNewestLV, "1"));
    // The newest level only moves forward: replaying level 3 with 8 stored leaves 8, while
    // finishing level 8 stores 9.
    if (newest < curLV + 1) store.SetString(kKeyNewestLV, std::to_string(curLV + 1));
    if (change.changed) store.SetString(kKeyUnlockLVInfo, dumpUnlockLVInfo(info));
    if (change.starBoxGain > 0)
        store.SetInt(kKeyStarBoxNum, store.GetInt(kKeyStarBoxNum, 0) + change.starBoxGain);
    // The copy in memory follows the same rule, so code that reads it sees the new level without
    // going to the storage.
    Q5_07_MoTaVe_GlobalValue::newestLV = std::max(Q5_07_MoTaVe_GlobalValue::newestLV, curLV + 1);
}

}  // namespace bubble
