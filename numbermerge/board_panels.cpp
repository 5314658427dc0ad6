/*
 * Fills, animates and answers the number-merge game's pop-up panels. A caller hands a panel its
 * values and callbacks through initInfo or initNum; the panel writes its labels, pops its buttons
 * in one after another, and a named button press then spends, pays, asks for a video or calls
 * back, mostly closing afterwards. Most button handlers share one pattern: canClick goes down on
 * the first press and comes up again when nothing came of it. Video offers go through
 * rewardedVideo, whose second callback reopens the buttons. Awards are put in the store first, and
 * the coin flight and the balance label follow. The registration function at the end ties the
 * button methods to their names.
 */
#include "numbermerge/board_panels.h"

#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/coin_data.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "hub/q5_block_global.h"
#include "numbermerge/fly_coins.h"
#include "numbermerge/frontend/front_store.h"
#include "numbermerge/merge_config.h"
#include "numbermerge/merge_data.h"
#include "numbermerge/merge_i18n.h"
#include "numbermerge/merge_keys.h"
#include "numbermerge/merge_sound.h"
#include "numbermerge/merge_toast.h"
#include "numbermerge/piece_views.h"
#include "numbermerge/rules/piece_style.h"
#include "numbermerge/rules/rewards.h"
#include "platform/sdk_manager.h"

namespace {

VoskarSDK_StorageMgr& store() {
    return VoskarSDK_StorageMgr::GetInstance();
}

void play(std::string_view name) {
    Q5_3_2048_3_AudioManager::playSound(name);
}

// Takes the node out of sight at once by scaling it to zero, then grows it to full size over 0.2 s
// after the delay, with a slight overshoot. Null is accepted, so a find result can be passed in
// directly.
void popIn(eng::GameObject* node, float delay) {
    if (!node) return;
    node->transform().setLocalScale({0, 0, 1});
    eng::tweenScale(node->handle(), 1.0f, 0.2f).setDelay(delay).setEase(eng::Ease::OutBack);
}

// A node the template lacks is passed over. The position is local to the node's parent and its z
// is reset to 0.
void placeAt(eng::GameObject& root, std::string_view path, eng::Vec2 at) {
    if (eng::GameObject* node = root.find(path)) node->transform().setLocalPosition({at.x, at.y, 0});
}

void setText(eng::GameObject& root, std::string_view path, const std::string& text) {
    merge_view::setText(root, path, text);
}

// The caller keeps the angle between frames, since this only takes off 100 per second: a frame of
// 0.02 s turns the light by 2. The angle advances even while the node is missing.
void spin(eng::GameObject& root, std::string_view path, float& angle) {
    angle -= 100 * eng::World::current().time().deltaTime;
    if (eng::GameObject* light = root.find(path)) light->transform().setLocalRotation(angle);
}

// A rewarded video of this module: no analytics around it, a toast without a request when videos are off.
void rewardedVideo(eng::Component& owner, eng::GameObject* toastParent, std::function<void()> success,
                   std::function<void()> reopen) {
    // Test mode comes before the check for videos being off, so it grants the reward at once in
    // either state. It returns without calling reopen, so success has to finish the panel's
    // business by itself.
    if (VoskarSDK_GlobalValue::isTestVideo) {
        success();
        return;
    }
    // reopen runs before the toast, so the panel's buttons are back by the time the player reads
    // the refusal.
    if (!VoskarSDK_GlobalValue::isOpenVedio) {
        reopen();
        Q5_3_2048_TipTemplate::show(toastParent, "noGet");
        return;
    }
    // reopen runs one second after the request whatever the video does, so a request that is never
    // answered can't leave the buttons dead. A failed video then calls it again, which means that
    // a reopen callback has to bear two calls and may also run before success.
    VoskarSDKTimer::Once(1, eng::bindTo(owner, reopen), &owner.gameObject());
    // The answer can come long after this call, so the toast's parent is held by handle and looked
    // up again then, not kept as a raw pointer.
    const eng::ObjectHandle parent = toastParent ? toastParent->handle() : eng::ObjectHandle();
    VoskarSDKManager::GetInstance().showRewardVideo(eng::bindTo(owner, std::move(success)),
                                                    eng::bindTo(owner, [reopen, parent] {
                                                        reopen();
                                                        Q5_3_2048_TipTemplate::show(parent.get(), "noGet");
                                                    }));
}

// Gives the coin flight its target. When the path is missing the root's own position stands in, so
// the flight still has somewhere to end.
eng::Vec3 worldOf(eng::GameObject& root, std::string_view path) {
    eng::GameObject* found = root.find(path);
    return found ? found->transform().position() : root.transform().position();
}

}  // namespace

// Shrinks but never enlarges: a width of 540 gives a scale of 0.75, while 720 and more leaves the
// panel as it was built. A width of zero or less is skipped, since it would scale the panel away
// or flip it.
void merge_panels::fitToScreen(eng::GameObject& panel) {
    const int width = eng::Screen::width();
    if (width > 0 && width < 720) {
        const float s = static_cast<float>(width) / 720.0f;
        panel.transform().setLocalScale({s, s, 1});
    }
}

// The window is fitted before ShowMe. A panel that overrides start, as the tutorial does, must
// call this one or it is neither fitted nor shown from here.
void Q5_3_2048_Panel::start() {
    if (eng::GameObject* w = window.get()) merge_panels::fitToScreen(*w);
    ShowMe();
}

void Q5_3_2048_Panel::closePanel() {
    CloseMe();
}

// ---------------------------------------------------------------- continue, new best

void Q5_3_2048_ContinueLayer::initInfo(merge_panels::Action yes, merge_panels::Action no) {
    callBack1 = std::move(yes);
    callBack2 = std::move(no);
}

// A known answer calls back first and closes afterwards. An unknown name returns early and leaves
// the panel open, so a button with a mistyped name does nothing at all.
void Q5_3_2048_ContinueLayer::clickBtn(const std::string& name) {
    if (name == "yes") {
        if (callBack1) callBack1();
    } else if (name == "no") {
        if (callBack2) callBack2();
    } else {
        return;
    }
    CloseMe();
}

// The callback runs twice, at once here and again when the panel closes itself after 2.5 s, so
// whatever is passed in must stand being called two times.
void Q5_3_2048_NewRecordLayer::initInfo(merge_panels::Action callBack) {
    play("jiangbei");
    store().SetInt(merge_keys::CreateRecordNum, store().GetInt(merge_keys::CreateRecordNum, 0, false) + 1,
                   false);
    if (callBack) callBack();
    eng::GameObject& self = gameObject();
    if (eng::GameObject* cup = self.find("Window/jiangbei")) {
        cup->transform().setLocalScale({0, 0, 1});
        eng::tweenScale(cup->handle(), 1.0f, 0.3f).setDelay(0.2f).setEase(eng::Ease::OutBack);
    }
    if (eng::GameObject* leaves = self.find("Window/yezi")) {
        leaves->transform().setLocalScale({0, 0, 1});
        // The leaves wait 0.8 s, until the cup has finished growing at 0.5 s, then take three
        // steps of 0.15 s. The whole show ends at 1.25 s, half way to the panel's own closing.
        auto seq = eng::sequence();
        seq.appendInterval(0.8f);
        for (float s : {1.0f, 1.2f, 1.0f}) seq.append(eng::tweenScale(leaves->handle(), s, 0.15f));
        seq.setTarget(leaves->handle());
    }
    VoskarSDKTimer::Once(2.5f,
                         eng::bindTo(*this,
                                     [this, callBack] {
                                         if (callBack) callBack();
                                         CloseMe();
                                     }),
                         &gameObject());
}

void Q5_3_2048_NewRecordLayer::update() {
    spin(gameObject(), "Window/guang", angle_);
}

// ---------------------------------------------------------------- revive

namespace {
// Shared by the first write in initInfo and the later ones in countSchedule, so both reach the
// same label.
constexpr const char* kCountdownLabel = "Window/clock/num";
}  // namespace

void Q5_3_2048_Resurgence::initInfo(merge_panels::Action revive, merge_panels::Action giveUp,
                                    merge_panels::Action afterCoins) {
    // The slots are read by number elsewhere: 0 revives, 1 gives up, 2 runs after coins were
    // spent. Changing the order here means changing countSchedule and onBtnClick too.
    callFun = {std::move(revive), std::move(giveUp), std::move(afterCoins)};
    eng::GameObject& self = gameObject();
    eng::GameObject* cost = self.find("Window/btns/cost");
    eng::GameObject* video = self.find("Window/btns/ad");
    eng::GameObject* next = self.find("Window/btns/next");
    // Giving up sits under the lowest revive button.
    constexpr float kGiveUpGap = 110;
    // With videos the ad button appears alone in the upper place, slides down from 1.2 s to 1.4 s,
    // and the coin button pops in just as the slide ends; giving up follows at 2.4 s, at y = -327.
    // Without videos the coin button takes the upper place and giving up sits at y = -153.5.
    if (VoskarSDK_GlobalValue::isOpenVedio) {
        if (video) {
            video->setActive(true);
            video->transform().setLocalPosition({0, -43.5f, 0});
            popIn(video, 0);
            eng::tweenLocalMove(video->handle(), {0, -217, 0}, 0.2f).setDelay(1.2f);
        }
        if (next) next->transform().setLocalPosition({0, -217 - kGiveUpGap, 0});
        popIn(cost, 1.4f);
        popIn(next, 2.4f);
    } else {
        if (video) video->setActive(false);
        if (cost) cost->transform().setLocalPosition({0, -43.5f, 0});
        if (next) next->transform().setLocalPosition({0, -43.5f - kGiveUpGap, 0});
        popIn(cost, 0);
        popIn(next, 1.2f);
    }
    setText(self, kCountdownLabel, std::to_string(lableNum));
    countSchedule();
}

// Starts or resumes the countdown. The number left is kept in lableNum and not reset here, so a
// restart after a refused purchase goes on from where it stood: stopped at 4, it next shows 3. The
// previous timer must be removed before calling this, because actionIndex remembers one timer
// only.
void Q5_3_2048_Resurgence::countSchedule() {
    actionIndex = VoskarSDKTimer::Forever(eng::bindTo(*this,
                                                      [this] {
                                                          lableNum = std::max(0, lableNum - 1);
                                                          play("daojis1");
                                                          setText(gameObject(), kCountdownLabel,
                                                                  std::to_string(lableNum));
                                                          if (lableNum > 0) return;
                                                          // At zero the timer is removed before the give-up
                                                          // callback, so no further tick can give up a second
                                                          // time.
                                                          VoskarSDKTimer::removeTimer(actionIndex);
                                                          if (callFun[1]) callFun[1]();
                                                          CloseMe();
                                                      }),
                                          0.01f, 1, resurgenceTimeNum, &gameObject());
}

void Q5_3_2048_Resurgence::onBtnClick(const std::string& name) {
    if (!canClick) return;
    // The buttons are locked and the countdown stopped before the name is looked at. Otherwise the
    // count could reach zero and give up the game in the middle of a purchase or a video.
    canClick = false;
    VoskarSDKTimer::removeTimer(actionIndex);
    if (name == "cost") {
        // The price is taken first, and only a successful payment goes on. The after-coins
        // callback comes before the revive, so it sees the lowered balance while the revive hasn't
        // begun yet.
        if (Q5_3_2048_3_Data::spendCoins("the revive", merge::kReviveCost)) {
            if (callFun[2]) callFun[2]();
            if (callFun[0]) callFun[0]();
            CloseMe();
            return;
        }
        // Nothing was charged, so the buttons open again and the countdown resumes with the
        // seconds that were left.
        canClick = true;
        Q5_3_2048_TipTemplate::show(&gameObject(), "noCoin");
        countSchedule();
    } else if (name == "ad" || name == "viewAd") {
        rewardedVideo(
            *this, &gameObject(),
            [this] {
                if (callFun[0]) callFun[0]();
                CloseMe();
            },
            [this] {
                // This can be called twice for one video, by the one-second timer and by the
                // failure. The first call raises canClick and the second finds it raised; without
                // the test a second countdown would run beside the first, whose index would be
                // lost.
                if (!canClick) {
                    canClick = true;
                    countSchedule();
                }
            });
    } else if (name == "next") {
        if (callFun[1]) callFun[1]();
        CloseMe();
    } else {
        canClick = true;
    }
}

// ---------------------------------------------------------------- game over

void Q5_3_2048_LoseLayer::initNum(int score) {
    // Kept for the count-up's last tick, which writes this exact score.
    score_ = score;
    VoskarSDKManager::GetInstance().showSpotByFinish();
    // The level is read for the report before it is raised further down, so the report names the
    // level that was just lost.
    VoskarSDKManager::GetInstance().DotGameFail(Q5_3_2048_Config::gameName,
                                                store().GetInt(merge_keys::Level, 0, false));
    store().SetInt(merge_keys::GameOverAllNum, store().GetInt(merge_keys::GameOverAllNum, 0, false) + 1,
                   false);
    getCoinNum = merge::gameOverCoins(score);
    // The video layout is shown only when there is something to double: a game worth no coins gets
    // the plain layout even with videos on.
    const bool withVideo = getCoinNum > 0 && VoskarSDK_GlobalValue::isOpenVedio;
    eng::GameObject& self = gameObject();
    merge_view::setActive(self, "Window/panel/layer1", withVideo);
    merge_view::setActive(self, "Window/panel/layer2", !withVideo);
    play("fail2");
    store().SetInt(merge_keys::Level, store().GetInt(merge_keys::Level, 1, false) + 1, false);
    setText(self, "Window/coinNode/coinNum", std::to_string(Q5_3_2048_3_Data::getCoin()));
    // A plan without ticks means there is nothing to animate, so the final score and coins are
    // written straight away. Otherwise both labels start at 0 and the timer below brings them up.
    const merge::CountUp plan = merge::countUpPlan(score);
    setText(self, "Window/scoreNum", plan.ticks == 0 ? std::to_string(score) : "0");
    setText(self, "Window/addCoinNum", plan.ticks == 0 ? std::to_string(getCoinNum) : "0");
    if (plan.ticks > 0) {
        play("number");
        // The timer's lambda can't change what it captured by value, so the tick count lives
        // behind a shared pointer that stays valid after this method returns.
        auto ticks = std::make_shared<int>(0);
        VoskarSDKTimer::Forever(
            eng::bindTo(*this,
                        [this, plan, ticks] {
                            ++*ticks;
                            shown_ += plan.step;
                            // The steps need not add up to the score, so the last tick writes the
                            // exact figures. A plan of 10 ticks of 100 for a score of 1005 would
                            // otherwise stop at 1000. On earlier ticks the coins are derived from
                            // the running score by whole division, so both labels climb together.
                            const bool last = *ticks >= plan.ticks;
                            const int value = last ? score_ : shown_;
                            setText(gameObject(), "Window/scoreNum", std::to_string(value));
                            setText(gameObject(), "Window/addCoinNum",
                                    std::to_string(last ? getCoinNum : value / merge::kScorePerCoin));
                        }),
            0.01f, 0.01f, plan.ticks, &gameObject());
    }
    if (withVideo) {
        // The video button stands alone for 2.2 s before the plain ways out appear. In the other
        // layout both plain buttons come at once.
        popIn(self.find("Window/panel/layer1/adGetBtn"), 0);
        popIn(self.find("Window/panel/layer1/backBtn"), 2.2f);
        popIn(self.find("Window/panel/layer1/again"), 2.2f);
    } else {
        popIn(self.find("Window/panel/layer2/backBtn"), 0);
        popIn(self.find("Window/panel/layer2/again"), 0);
    }
}

// The plain buttons arrive here with 1 and the video with 2, so an award of 30 coins pays 30 or
// 60. leaving_ goes up before anything else, which also guards the exit without coins against a
// second scene jump.
void Q5_3_2048_LoseLayer::pay(int multiplier) {
    if (leaving_) return;
    leaving_ = true;
    if (getCoinNum == 0) {
        Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
        return;
    }
    // The coins are stored before they fly, and once (the plain press or the video's double, whichever
    // comes first), so leaving during the flight loses nothing and a late video adds nothing.
    payout_.pay("award", kit::Grant{.coins = getCoinNum * multiplier, .items = {}});
    eng::GameObject& self = gameObject();
    Q5_3_2048_FlyCoinsAction::ScalToRandomPosShowAni(
        &self, self.transform().position(), worldOf(self, "Window/coinNode/coin"), eng::bindTo(*this, [this] {
            // The stored balance already holds the award; the label catches up only when the coins
            // land. The scene is then left one second later, so the new sum can be read.
            play("coin");
            setText(gameObject(), "Window/coinNode/coinNum", std::to_string(Q5_3_2048_3_Data::getCoin()));
            VoskarSDKTimer::Once(
                1, [] { Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true); }, &gameObject());
        }));
}

void Q5_3_2048_LoseLayer::clickBtn(const std::string& eveName) {
    if (!canClick) return;
    canClick = false;
    if (eveName == "back" || eveName == "again") {
        pay(1);
    } else if (eveName == "watchAd") {
        rewardedVideo(
            *this, &gameObject(), [this] { pay(2); }, [this] { canClick = !leaving_; });
    } else {
        canClick = true;
    }
}

// ---------------------------------------------------------------- pause

void Q5_3_2048_Setting::initInfo(merge_panels::Action cb1, merge_panels::Action cb2, merge_panels::Action cb3,
                                 merge_panels::Action cb4) {
    // onBtnClick reads slot 0 for continue, 1 for back and 2 for again; onShowGuidTipClick reads
    // slot 3. The order of the arguments is therefore part of the contract with the caller.
    callBack = {std::move(cb1), std::move(cb2), std::move(cb3), std::move(cb4)};
    showSwitch(0, store().GetBool(merge_keys::Sound, true, false));
    showSwitch(1, store().GetBool(merge_keys::Vibrate, true, false));
    VoskarSDKManager::GetInstance().showSpotByPause();
}

// Index 0 is the sound button and any other index the vibration button. The off state is shown
// twice over, by the grey tint and by the child node that only an off switch displays.
void Q5_3_2048_Setting::showSwitch(int index, bool on) {
    eng::GameObject* button = gameObject().find(index == 0 ? "Window/sound" : "Window/vibrate");
    if (!button) return;
    Q5_3_2048_Config::changeColor(on ? "#ffb86c" : "#b4b4b4", button);
    merge_view::setActive(*button, "xiegang", !on);
}

void Q5_3_2048_Setting::onBtnClick(const std::string& name) {
    if (!canClick) return;
    canClick = false;
    if (name == "continue") {
        if (callBack[0]) callBack[0]();
        CloseMe();
        return;
    }
    if (name != "again" && name != "back") {
        canClick = true;
        return;
    }
    // These keys and the scene name are built from the current GameName instead of coming from
    // merge_keys, so the level, the replay flag and the scene to load all follow that one global.
    const std::string game = VoskarSDK_GlobalValue::GameName;
    // Leaving from the pause panel is reported as a lost game as well, with the level as it stood
    // before either branch below raises it.
    VoskarSDKManager::GetInstance().DotGameFail(Q5_3_2048_Config::gameName,
                                                store().GetInt(game + "_Level", 0, false));
    if (name == "again") {
        if (callBack[2]) callBack[2]();
        // The flag is stored before the scene loads, so it's already in place when the new scene
        // starts. canClick stays down on both ways out, since the panel goes with its scene.
        store().SetBool(game + "_AgainGame", true, false);
        store().SetInt(game + "_Level", store().GetInt(game + "_Level", 1, false) + 1, false);
        world().loadScene(game + "_Game");
        return;
    }
    if (callBack[1]) callBack[1]();
    store().SetInt(game + "_Level", store().GetInt(game + "_Level", 1, false) + 1, false);
    Q5_BLOCK_Global::JumpScene("Q5_BLOCK_Home", true);
}

void Q5_3_2048_Setting::onSoundEvent() {
    // An unset switch counts as on, so the first press on a fresh store turns the sound off. The
    // value is stored before the event goes out, so a listener that reads the store finds the new
    // state.
    const bool on = !store().GetBool(merge_keys::Sound, true, false);
    showSwitch(0, on);
    store().SetBool(merge_keys::Sound, on, false);
    VoskarSDK_EventCenter::GetInstance().EventTrigger("soundTogChange");
}

void Q5_3_2048_Setting::onShakeEvent() {
    // Same order as for the sound: default on, flip, store, then tell the listeners.
    const bool on = !store().GetBool(merge_keys::Vibrate, true, false);
    showSwitch(1, on);
    store().SetBool(merge_keys::Vibrate, on, false);
    VoskarSDK_EventCenter::GetInstance().EventTrigger("vibrateTogChange");
}

void Q5_3_2048_Setting::onShowGuidTipClick() {
    // The pause panel isn't closed and canClick isn't touched, so its own buttons still work
    // afterwards.
    if (callBack[3]) callBack[3]();
}

// ---------------------------------------------------------------- big tiles

void Q5_3_2048_GetAwardLayer::initInfo(int num, merge_panels::Action cb) {
    callBack = std::move(cb);
    play("youxi_reward");
    eng::GameObject& self = gameObject();
    setText(self, "Window/coin/coinNum", std::to_string(VoskarSDK_CoinData::coin()));
    // The strip shows the made tile between its half and its double: for 1024 the cards read 512,
    // 1024 and 2048.
    const int values[3] = {num / 2, num, num * 2};
    for (int i = 0; i < 3; ++i) {
        const std::string card = "Window/strip/card" + std::to_string(i);
        Q5_3_2048_Config::changeColor(merge::colorOf(values[i]), self.find(card));
        setText(self, card + "/num", merge::cardLabel(values[i]));
    }
    // This is the award before multiplying. pay multiplies it by beiNum, so the label shows the
    // single amount.
    scoreNum = merge::bigTileCoins(num);
    setText(self, "Window/coinNode/coinNum", std::to_string(scoreNum));
    // Test mode counts as having videos here, because rewardedVideo then grants at once and the
    // button has something to do.
    const bool videos = VoskarSDK_GlobalValue::isOpenVedio || VoskarSDK_GlobalValue::isTestVideo;
    merge_view::setActive(self, "Window/anniuDouble", videos);
    merge_view::setActive(self, "Window/randomNode", videos);
    advanceStrip();
    // With videos the plain button waits until 3.2 s, 1.7 s after the video button, and comes
    // together with the close button. Without videos it comes at 1.5 s.
    popIn(self.find("Window/anniu"), videos ? 1.5f + 1.7f : 1.5f);
    if (!videos) {
        // Without the bar and the video button the window is lowered around the plain "get" button, which
        // is the only way out.
        placeAt(self, "Window", {0, -85});
        placeAt(self, "Window/coinNode", {0, 14});
        placeAt(self, "Window/anniu", {0, -188});
        if (eng::GameObject* close = self.find("Window/closeNode"))
            close->transform().setLocalScale({0, 0, 1});
        return;
    }
    popIn(self.find("Window/anniuDouble"), 1.5f);
    popIn(self.find("Window/closeNode"), 3.2f);
    // The pointer swings between 258 and -258, one second each way, until it is killed by the id
    // given here; onClickBtn uses the same id, so the two strings must match.
    if (eng::GameObject* pointer = self.find("Window/randomNode/moveNode")) {
        auto seq = eng::sequence();
        seq.append(eng::tweenLocalMoveX(pointer->handle(), 258, 1).setEase(eng::Ease::InOutExpo));
        seq.append(eng::tweenLocalMoveX(pointer->handle(), -258, 1).setEase(eng::Ease::InOutExpo));
        seq.setLoops(-1).setId("moveNodeMove").setTarget(pointer->handle());
        const eng::ObjectHandle handle = pointer->handle();
        moveCountFun = VoskarSDKTimer::Forever(
            eng::bindTo(*this,
                        [this, handle] {
                            if (!handle) return;
                            // The timer samples the pointer rather than following it every frame.
                            // A result of zero or less keeps the last multiplier, so beiNum, which
                            // pay uses, and the label agree after each sample.
                            const int at = merge::multiplierAt(handle->transform().localPosition().x);
                            if (at > 0) beiNum = at;
                            setText(gameObject(), "Window/anniuDouble/bei",
                                    std::string("x").append(std::to_string(beiNum)));
                        }),
            0.01f, 0.1f, 0, &gameObject());
    }
}

void Q5_3_2048_GetAwardLayer::advanceStrip() {
    // The half value shows big first; after 0.5 s every card steps one slot left and the made value takes
    // the middle, its neighbours covered; then the light, the arrow and the lock come.
    constexpr float kSlot = 194.5f;
    constexpr float kStepAt = 0.5f, kStep = 0.15f;
    eng::GameObject& self = gameObject();
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* card = self.find("Window/strip/card" + std::to_string(i));
        if (!card) continue;
        // The cards start at 0, 194.5 and 389 and each moves one slot left, ending at -194.5, 0
        // and 194.5. The first shrinks from 1.5 to 1 on the way while the second grows from 1 to
        // 1.5, so the large card is always the one that ends up in the middle.
        const float from = kSlot * static_cast<float>(i);
        const float scale = i == 0 ? 1.5f : 1.0f;
        card->transform().setLocalPosition({from, 0, 0});
        card->transform().setLocalScale({scale, scale, 1});
        merge_view::setActive(*card, "cover", i == 1);
        const float stepped = i == 1 ? 1.5f : 1.0f;
        eng::tweenLocalMoveX(card->handle(), from - kSlot, kStep).setDelay(kStepAt);
        eng::tweenScale(card->handle(), stepped, kStep).setDelay(kStepAt);
    }
    // Light, arrow and lock are hidden until the step is done, so they don't show over cards that
    // are still moving.
    merge_view::setActive(self, "Window/guang", false);
    for (const char* mark : {"Window/next", "Window/suo"})
        if (eng::GameObject* node = self.find(mark)) node->transform().setLocalScale({0, 0, 1});
    // Fires at 0.65 s, when the cards reach their slots. The cover moves from the made value to
    // the half value, and the marks bounce in through 1.1 and 0.9 to full size in 0.4 s.
    VoskarSDKTimer::Once(kStepAt + kStep,
                         eng::bindTo(*this,
                                     [this] {
                                         eng::GameObject& panel = gameObject();
                                         merge_view::setActive(panel, "Window/strip/card0/cover", true);
                                         merge_view::setActive(panel, "Window/strip/card1/cover", false);
                                         merge_view::setActive(panel, "Window/guang", true);
                                         for (const char* mark : {"Window/next", "Window/suo"}) {
                                             eng::GameObject* node = panel.find(mark);
                                             if (!node) continue;
                                             auto seq = eng::sequence();
                                             seq.append(eng::tweenScale(node->handle(), 1.1f, 0.2f));
                                             seq.append(eng::tweenScale(node->handle(), 0.9f, 0.1f));
                                             seq.append(eng::tweenScale(node->handle(), 1.0f, 0.1f));
                                             seq.setTarget(node->handle());
                                         }
                                     }),
                         &gameObject());
}

void Q5_3_2048_GetAwardLayer::update() {
    spin(gameObject(), "Window/guang", angle_);
}

void Q5_3_2048_GetAwardLayer::pay() {
    // Stored before the coins fly, and once: a second press or answer finds the award paid.
    if (payout_.paid("award")) return;
    // The multiplier is read once, here. Samples the bar's timer takes afterwards can change the
    // label but not the sum paid.
    const int coins = beiNum * scoreNum;
    payout_.pay("award", kit::Grant{.coins = coins, .items = {}});
    eng::GameObject& self = gameObject();
    Q5_3_2048_FlyCoinsAction::ScalToRandomPosShowAni(
        &self, self.transform().position(), worldOf(self, "Window/coin/coin"), eng::bindTo(*this, [this] {
            play("coin");
            setText(gameObject(), "Window/coin/coinNum", std::to_string(VoskarSDK_CoinData::coin()));
            // The callback waits for the coins to land and the label to be rewritten, and runs
            // before the panel closes.
            if (callBack) callBack();
            CloseMe();
        }));
}

void Q5_3_2048_GetAwardLayer::onClickBtn(const std::string& name) {
    if (!canClick) return;
    canClick = false;
    // The pointer stops at once but the timer reads on for 0.2 s, about two of its 0.1 s steps, so
    // beiNum settles on the place where the pointer really stopped before a video's answer pays
    // it. The timer's index is copied because the removal runs later.
    auto stopBar = [this] {
        eng::killTweens("moveNodeMove");
        const int timer = moveCountFun;
        VoskarSDKTimer::Once(
            0.2f, [timer] { VoskarSDKTimer::removeTimer(timer); }, &gameObject());
    };
    if (name == "get") {
        stopBar();
        // The plain button pays at a fixed 2, set right before pay reads it, so the bar has no
        // say: a base of 40 pays 80.
        beiNum = 2;
        pay();
    } else if (name == "close") {
        // Closing leaves the bar running and pays at the multiplier it shows.
        pay();
    } else if (name == "get2") {
        // The bar stays stopped after a failed video, so another try is paid at the same
        // multiplier.
        stopBar();
        rewardedVideo(
            *this, &gameObject(), [this] { pay(); }, [this] { canClick = true; });
    } else {
        canClick = true;
    }
}

void Q5_3_2048_CompoundAwardLayer::initInfo(int num, merge_panels::Action decline,
                                            merge_panels::Action doubleTile) {
    // clickBtn reads slot 0 for declining and slot 1 for doubling, whether the doubling was paid
    // by video or by coins.
    callBackArr = {std::move(decline), std::move(doubleTile)};
    play("youxi_reward");
    eng::GameObject& self = gameObject();
    // The offer is shown as a pair, the tile as it is and its double: for 512 the second piece,
    // its colour and the question all speak of 1024.
    setText(self, "Window/num0", merge::pieceLabel(num));
    setText(self, "Window/num1", merge::pieceLabel(num * 2));
    Q5_3_2048_Config::changeColor(merge::colorOf(num), self.find("Window/pieceNode0"));
    Q5_3_2048_Config::changeColor(merge::colorOf(num * 2), self.find("Window/pieceNode1"));
    if (eng::GameObject* question = self.find("Window/tipLable")) {
        // The label component would write its plain text back when it starts.
        if (auto* label = question->getComponent<Q5_3_2048_ComRes_i18nLabel>()) label->setEnabled(false);
        if (auto* text = question->getComponent<eng::Text>())
            text->setText(Q5_3_2048_ComRes_i18nMgr::getString("doubleTile") + merge::pieceLabel(num * 2) +
                          "?");
    }
    const bool videos = VoskarSDK_GlobalValue::isOpenVedio || VoskarSDK_GlobalValue::isTestVideo;
    merge_view::setActive(self, "Window/btns/ad", videos);
    // The offer that costs nothing comes first and the others follow a second apart. Without
    // videos the coin button moves into the freed space and leads.
    if (videos) {
        popIn(self.find("Window/btns/ad"), 0);
        popIn(self.find("Window/btns/cost"), 1);
        popIn(self.find("Window/btns/close"), 2);
    } else {
        if (eng::GameObject* cost = self.find("Window/btns/cost"))
            cost->transform().setLocalPosition({0, -100, 0});
        popIn(self.find("Window/btns/cost"), 0);
        popIn(self.find("Window/btns/close"), 1);
    }
}

void Q5_3_2048_CompoundAwardLayer::clickBtn(const std::string& name) {
    if (!canClick) return;
    canClick = false;
    if (name == "ad") {
        rewardedVideo(
            *this, &gameObject(),
            [this] {
                if (callBackArr[1]) callBackArr[1]();
                CloseMe();
            },
            [this] { canClick = true; });
    } else if (name == "cost") {
        // The coins must be taken before the tile is doubled. On a refusal nothing has changed, so
        // the buttons open again and the offer stays on screen.
        if (Q5_3_2048_3_Data::spendCoins("the doubled tile", merge::kDoubleTileCost)) {
            if (callBackArr[1]) callBackArr[1]();
            CloseMe();
        } else {
            canClick = true;
            Q5_3_2048_TipTemplate::show(&gameObject(), "noCoin");
        }
    } else if (name == "close") {
        // Declining is reported too, so the caller hears back from each of the three buttons once
        // its choice has gone through.
        if (callBackArr[0]) callBackArr[0]();
        CloseMe();
    } else {
        canClick = true;
    }
}

void Q5_3_2048_AwardTipLayer::initInfo(merge_panels::Action cb, int coinNum, int hammerNum, int changeNum) {
    callBack = std::move(cb);
    // Remembered for the button, which keeps the panel open longer when coins are part of the
    // award.
    haveCoin = coinNum > 0;
    struct Kind {
        const char* sprite;
        int amount;
    };
    // Only kinds with a positive amount get a row, and their number picks the layout. With 50
    // coins, no hammer and 1 swap there are two kinds, so layout 2 is shown, with x50 coins in its
    // first row and x1 swap in its second. The layouts are numbered from 0 and their rows from 1.
    std::vector<Kind> kinds;
    if (coinNum > 0) kinds.push_back({"coin", coinNum});
    if (hammerNum > 0) kinds.push_back({"badge_hammer", hammerNum});
    if (changeNum > 0) kinds.push_back({"badge_shuffle", changeNum});
    eng::GameObject& self = gameObject();
    for (size_t k = 0; k <= 3; ++k)
        merge_view::setActive(self, "Window/awardNodes/" + std::to_string(k), k == kinds.size());
    for (size_t j = 0; j < kinds.size(); ++j) {
        const std::string row =
            "Window/awardNodes/" + std::to_string(kinds.size()) + "/ward" + std::to_string(j + 1);
        if (eng::GameObject* picture = self.find(row + "/daoju"))
            if (auto* image = picture->getComponent<eng::UiImage>()) image->setSprite(kinds[j].sprite);
        setText(self, row + "/num", std::string("x").append(std::to_string(kinds[j].amount)));
    }
}

void Q5_3_2048_AwardTipLayer::onBtnClick() {
    if (!canClick) return;
    // canClick never comes back up in this panel, so the award callback runs at most once. The
    // panel itself stays for another 1.5 s with coins, or 0.5 s without.
    canClick = false;
    Q5_3_2048_Config::changeColor("#b4b4b4", gameObject().find("Window/anniu"));
    if (callBack) callBack();
    VoskarSDKTimer::Once(haveCoin ? 1.5f : 0.5f, eng::bindTo(*this, [this] { CloseMe(); }), &gameObject());
}

// ---------------------------------------------------------------- start-number chooser

void Q5_3_2048_ChooseNumActionGameLayer::initInfo(merge_panels::Action cb) {
    callFun = std::move(cb);
    const bool videos = VoskarSDK_GlobalValue::isOpenVedio || VoskarSDK_GlobalValue::isTestVideo;
    merge_view::setActive(gameObject(), "Window/adNode", videos);
    writeBalance();
    // The first choice is preselected, which also sets the start number and opens the buttons, so
    // the start button works without a choice being made.
    select(0);
}

void Q5_3_2048_ChooseNumActionGameLayer::writeBalance() {
    setText(gameObject(), "Window/coinNode/coinNum", std::to_string(VoskarSDK_CoinData::coin()));
}

// The index must be 0 to 3, as it is used unchecked in the start-number table here and in the
// price table by onActionGameBtn; onChooseNumBtn does the checking for names that come from
// buttons.
void Q5_3_2048_ChooseNumActionGameLayer::select(int index) {
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* choice = gameObject().find("Window/choices/" + std::to_string(i));
        if (!choice) continue;
        eng::GameObject* frame = choice->find("kuang");
        if (frame) {
            // A growth still running on the frame would overwrite the scale set below, leaving a
            // deselected choice enlarged, so it is stopped first.
            eng::killTweensOf(*frame);
            if (i == index)
                eng::tweenScale(frame->handle(), 1.2f, 0.1f).setEase(eng::Ease::OutSine);
            else
                frame->transform().setLocalScale({1, 1, 1});
        }
        merge_view::setActive(*choice, "xuanzhong", i == index);
    }
    chooseIndex = index;
    actionNum = merge::kChooserStart[static_cast<size_t>(index)];
    canClick = true;
}

void Q5_3_2048_ChooseNumActionGameLayer::onChooseNumBtn(const std::string& index) {
    // Accepts exactly one digit from 0 to 3. "2" becomes 2, while an empty string, "4" or "12"
    // becomes -1 and is ignored.
    const int i = index.size() == 1 && index[0] >= '0' && index[0] <= '3' ? index[0] - '0' : -1;
    if (i < 0) return;
    // Only checks that the price could be paid. Nothing is charged for choosing; the coins go when
    // the game is started, so the player can change the choice freely.
    if (Q5_3_2048_3_Data::getCoin() < merge::kChooserCost[static_cast<size_t>(i)]) {
        Q5_3_2048_TipTemplate::show(&gameObject(), "noCoin");
        return;
    }
    select(i);
}

void Q5_3_2048_ChooseNumActionGameLayer::onClickWatchBtn() {
    if (!canClick) return;
    canClick = false;
    rewardedVideo(
        *this, &gameObject(),
        [this] {
            merge_front::storeGrant({.coins = 200});  // stored before the coins fly
            eng::GameObject& self = gameObject();
            // The stored balance is ahead of the label during the flight. writeBalance brings the
            // label up to date when the coins arrive.
            Q5_3_2048_FlyCoinsAction::ScalToRandomPosShowAni(&self, self.transform().position(),
                                                             worldOf(self, "Window/coinNode/jinbi"),
                                                             eng::bindTo(*this, [this] {
                                                                 play("coin");
                                                                 writeBalance();
                                                                 canClick = true;
                                                             }));
        },
        [this] { canClick = true; });
}

void Q5_3_2048_ChooseNumActionGameLayer::onActionGameBtn() {
    if (!canClick) return;
    // The balance may have changed since the choice was made (a shop or a video over this panel): a price
    // it no longer covers is refused. Price and choice go into the store together, before the board starts.
    const int price = merge::kChooserCost[static_cast<size_t>(chooseIndex)];
    if (!Q5_3_2048_3_Data::spendCoins("the start number", price)) {
        Q5_3_2048_TipTemplate::show(&gameObject(), "noCoin");
        // Going back to the first choice keeps the refused one from staying marked as if it had
        // been bought.
        select(0);
        return;
    }
    canClick = false;
    store().SetInt(merge_keys::StartNum, merge::kChooserStart[static_cast<size_t>(chooseIndex)], false);
    if (callFun) callFun();
    CloseMe();
}

// ---------------------------------------------------------------- tutorial

void Q5_3_2048_3_GameGuidLayer::initInfo(bool isSet) {
    // Decides which way out the player gets: opened from the settings, the back node is there from
    // the start; otherwise the jump node appears once the second page is in place.
    isSetting = isSet;
    merge_view::setActive(gameObject(), "Window/backNode", isSet);
}

void Q5_3_2048_3_GameGuidLayer::start() {
    Q5_3_2048_Panel::start();
    auto& cache = Q5_3_2048_3_GameManager::GetInstance();
    eng::GameObject& self = gameObject();
    // Builds a piece as a child of its page at the marker's position, so page and piece slide
    // together. The name given to it matters: the button methods find the pieces again as piece0,
    // piece1 and piece2.
    auto place = [&](const std::string& page, int slot, int value) {
        eng::GameObject* marker = self.find("Window/pages/" + page + "/slot" + std::to_string(slot));
        eng::GameObject* panel = self.find("Window/pages/" + page);
        if (!marker || !panel) return;
        eng::GameObject* piece = cache.getTemplateByName("Prefabs", "Q5_3_2048_3_Piece", panel);
        if (!piece) return;
        piece->setName("piece" + std::to_string(slot));
        piece->transform().setLocalPosition(marker->transform().localPosition());
        if (auto* view = piece->getComponent<Q5_3_2048_3_Piece>()) view->initInfo(value, -1, -1, 103, 103);
    };
    // The first page holds two 2s, which merge into a 4. The second holds three 8s, which end as a
    // 32.
    place("panl1", 1, 2);
    place("panl1", 0, 2);
    for (int slot = 0; slot < 3; ++slot) place("panl2", slot, 8);
}

// Slides the mover into the target and gives the target its new number. index says what follows: 0
// nothing more, 1 the change to the second page, 2 the closing of the panel. When two pieces join
// one target, only one of the calls may carry a positive index, or the sound and the follow-up
// would come twice. A missing piece ends it at once, with no follow-up.
void Q5_3_2048_3_GameGuidLayer::mergeInto(eng::GameObject* mover, eng::GameObject* target, float time,
                                          int num, int index) {
    if (!mover || !target) return;
    const eng::ObjectHandle m = mover->handle(), t = target->handle();
    auto* piece = mover->getComponent<Q5_3_2048_3_Piece>();
    const eng::Vec3 from = mover->transform().localPosition(), to = target->transform().localPosition();
    if (piece) {
        // The move is reduced to its longer axis: an offset of (0, 300) gives the direction (0,
        // 1), and (-110, 0) gives (-1, 0).
        const float dx = to.x - from.x, dy = to.y - from.y;
        piece->pieceMove(std::fabs(dx) >= std::fabs(dy) ? eng::Vec2{dx > 0 ? 1.0f : -1.0f, 0}
                                                        : eng::Vec2{0, dy > 0 ? 1.0f : -1.0f},
                         true);
        piece->tuoWeiChange(time);
    }
    // The old number is hidden while the mover travels and returns with the new value 0.1 s after
    // it arrives.
    merge_view::setActive(*target, "num", false);
    eng::tweenLocalMove(m, to, time).setTarget(m).onComplete([m] {
        if (m) m->world().destroy(m.get());
    });
    // Sound and bounce start at 40 percent of the move, so with 0.28 s they come after about 0.11
    // s, while the mover is still sliding in. The target is raised above its siblings so that its
    // growth isn't covered by them.
    if (index > 0)
        VoskarSDKTimer::Once(0.4f * time,
                             eng::bindTo(*this,
                                         [t] {
                                             if (!t) return;
                                             play("merge");
                                             t->transform().setAsLastSibling();
                                             auto seq = eng::sequence();
                                             seq.append(eng::tweenScale(t, 1.25f, 0.02f));
                                             seq.append(eng::tweenScale(t, 1.0f, 0.15f));
                                             seq.setTarget(t);
                                         }),
                             &gameObject());
    VoskarSDKTimer::Once(
        time + 0.1f,
        eng::bindTo(*this,
                    [this, t, num, index] {
                        if (!t) return;
                        merge_view::setActive(*t, "num", true);
                        if (auto* view = t->getComponent<Q5_3_2048_3_Piece>())
                            view->initInfo(num, -1, -1, 103, 103);
                        // After half a second both pages slide for another half second. canClick
                        // only comes up when the slide is over, so a tap during the change of page
                        // can't fire the second shot.
                        if (index == 1) {
                            VoskarSDKTimer::Once(
                                0.5f,
                                eng::bindTo(
                                    *this,
                                    [this] {
                                        if (eng::GameObject* page1 = gameObject().find("Window/pages/panl1"))
                                            eng::tweenLocalMoveX(page1->handle(), -1000, 0.5f);
                                        if (eng::GameObject* page2 = gameObject().find("Window/pages/panl2"))
                                            eng::tweenLocalMoveX(page2->handle(), 0, 0.5f);
                                        VoskarSDKTimer::Once(
                                            0.5f,
                                            eng::bindTo(*this,
                                                        [this] {
                                                            canClick = true;
                                                            if (!isSetting)
                                                                popIn(gameObject().find("Window/jumpNode"),
                                                                      0);
                                                        }),
                                            &gameObject());
                                    }),
                                &gameObject());
                        } else if (index == 2) {
                            // The finished tile stays in view for a second before the tutorial
                            // closes itself.
                            VoskarSDKTimer::Once(1, eng::bindTo(*this, [this] { CloseMe(); }), &gameObject());
                        }
                    }),
        &gameObject());
}

void Q5_3_2048_3_GameGuidLayer::onClickBtn1() {
    if (!canClick) return;
    // Stays down until mergeInto has brought in the second page, so the first shot can be fired
    // once only.
    canClick = false;
    play("fashe");
    eng::GameObject& self = gameObject();
    merge_view::setActive(self, "Window/pages/panl1/finger", false);
    eng::GameObject* slot0 = self.find("Window/pages/panl1/slot0");
    eng::GameObject* slot1 = self.find("Window/pages/panl1/slot1");
    if (!slot0 || !slot1) return;
    // Flight time at a speed of 2700 units a second: slots 540 apart take 0.2 s. The target slot
    // must lie above the starting one, or the time would come out negative.
    const float time = (slot0->transform().localPosition().y - slot1->transform().localPosition().y) / 2700;
    mergeInto(self.find("Window/pages/panl1/piece1"), self.find("Window/pages/panl1/piece0"), time, 4, 1);
}

void Q5_3_2048_3_GameGuidLayer::onClickBtn2() {
    if (!canClick) return;
    canClick = false;
    play("fashe");
    eng::GameObject& self = gameObject();
    merge_view::setActive(self, "Window/pages/panl2/finger", false);
    eng::GameObject* slot0 = self.find("Window/pages/panl2/slot0");
    eng::GameObject* slot1 = self.find("Window/pages/panl2/slot1");
    eng::GameObject* middle = self.find("Window/pages/panl2/piece1");
    if (!slot0 || !slot1 || !middle) return;
    const float time = (slot0->transform().localPosition().y - slot1->transform().localPosition().y) / 2700;
    const eng::ObjectHandle m = middle->handle();
    // The middle piece first flies up level with its neighbours; the merge starts only on arrival,
    // because mergeInto reads both positions when it is called.
    eng::tweenLocalMoveY(m, slot0->transform().localPosition().y, time)
        .onComplete(eng::bindTo(*this, [this, time, m] {
            eng::GameObject& root = gameObject();
            // Both neighbours slide into the middle piece at the same time and both write 32. The
            // index 0 on the first keeps sound, bounce and closing to the second call alone.
            mergeInto(root.find("Window/pages/panl2/piece0"), m.get(), 0.28f, 32, 0);
            mergeInto(root.find("Window/pages/panl2/piece2"), m.get(), 0.28f, 32, 2);
            (void)time;
        }));
}

void Q5_3_2048_3_GameGuidLayer::onClickCloseBtn() {
    if (eng::GameObject* close = gameObject().find("Window/closeNode"))
        if (auto* button = close->getComponent<eng::Button>()) button->interactable = false;
    CloseMe();
}

// ---------------------------------------------------------------- registration

void registerNumberMergePanels() {
    using namespace eng;
    // A panel is registered under its class name, receives the fields common to the base panel,
    // and then its button methods by name. The strings are separate from the C++ identifiers, so a
    // renamed method doesn't rename its entry.
    auto continueLayer = defineComponent<Q5_3_2048_ContinueLayer>("Q5_3_2048_ContinueLayer");
    VoskarSDK_BasePanelFields(continueLayer);
    continueLayer.method("clickBtn", &Q5_3_2048_ContinueLayer::clickBtn);
    // No method is registered for this panel, since it has no button handler and closes on its own
    // timer.
    VoskarSDK_BasePanelFields(defineComponent<Q5_3_2048_NewRecordLayer>("Q5_3_2048_NewRecordLayer"));
    auto revive = defineComponent<Q5_3_2048_Resurgence>("Q5_3_2048_Resurgence");
    VoskarSDK_BasePanelFields(revive);
    revive.method("onBtnClick", &Q5_3_2048_Resurgence::onBtnClick);
    auto lose = defineComponent<Q5_3_2048_LoseLayer>("Q5_3_2048_LoseLayer");
    VoskarSDK_BasePanelFields(lose);
    lose.method("clickBtn", &Q5_3_2048_LoseLayer::clickBtn);
    auto setting = defineComponent<Q5_3_2048_Setting>("Q5_3_2048_Setting");
    VoskarSDK_BasePanelFields(setting);
    setting.method("onBtnClick", &Q5_3_2048_Setting::onBtnClick)
        .method("onSoundEvent", &Q5_3_2048_Setting::onSoundEvent)
        .method("onShakeEvent", &Q5_3_2048_Setting::onShakeEvent)
        .method("onShowGuidTipClick", &Q5_3_2048_Setting::onShowGuidTipClick);
    auto getAward = defineComponent<Q5_3_2048_GetAwardLayer>("Q5_3_2048_GetAwardLayer");
    VoskarSDK_BasePanelFields(getAward);
    getAward.method("onClickBtn", &Q5_3_2048_GetAwardLayer::onClickBtn);
    auto compound = defineComponent<Q5_3_2048_CompoundAwardLayer>("Q5_3_2048_CompoundAwardLayer");
    VoskarSDK_BasePanelFields(compound);
    compound.method("clickBtn", &Q5_3_2048_CompoundAwardLayer::clickBtn);
    auto tip = defineComponent<Q5_3_2048_AwardTipLayer>("Q5_3_2048_AwardTipLayer");
    VoskarSDK_BasePanelFields(tip);
    tip.method("onBtnClick", &Q5_3_2048_AwardTipLayer::onBtnClick);
    auto chooser = defineComponent<Q5_3_2048_ChooseNumActionGameLayer>("Q5_3_2048_ChooseNumActionGameLayer");
    VoskarSDK_BasePanelFields(chooser);
    chooser.method("onChooseNumBtn", &Q5_3_2048_ChooseNumActionGameLayer::onChooseNumBtn)
        .method("onClickWatchBtn", &Q5_3_2048_ChooseNumActionGameLayer::onClickWatchBtn)
        .method("onActionGameBtn", &Q5_3_2048_ChooseNumActionGameLayer::onActionGameBtn);
    auto guide = defineComponent<Q5_3_2048_3_GameGuidLayer>("Q5_3_2048_3_GameGuidLayer");
    VoskarSDK_BasePanelFields(guide);
    guide.method("onClickBtn1", &Q5_3_2048_3_GameGuidLayer::onClickBtn1)
        .method("onClickBtn2", &Q5_3_2048_3_GameGuidLayer::onClickBtn2)
        .method("onClickCloseBtn", &Q5_3_2048_3_GameGuidLayer::onClickCloseBtn);
}
