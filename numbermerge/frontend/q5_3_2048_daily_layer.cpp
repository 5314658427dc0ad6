/*
 * Runs the daily sign-in panel from its entrance through the claim to its exit. initInfo loads the
 * stored record, starts the entrance and paints the day cells; a press then leads through
 * onClickGetAward, either directly or by way of a video, to awardAction, which commits the claim.
 * Only after that do the award tip, the coin flight and the final look follow, driven by timers.
 * canClick holds off presses while a claim is under way, and closing_ blocks both claims and a
 * second close once the exit has begun.
 */
#include "numbermerge/frontend/q5_3_2048_daily_layer.h"

#include "engine/core/world.h"
#include "engine/sys/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "framework/coin_data.h"
#include "framework/global_value.h"
#include "framework/show_toast.h"
#include "framework/timer.h"
#include "numbermerge/frontend/daily_sign_rules.h"
#include "numbermerge/frontend/front_links.h"
#include "numbermerge/frontend/front_panels.h"
#include "numbermerge/frontend/rendering_width.h"

namespace {

void pop(eng::GameObject* node, float up, float hold, float back) {
    if (!node) return;
    auto h = node->handle();
    eng::sequence()
        .setTarget(h)
        .append(eng::tweenScale(h, up, 0.5f))
        .appendInterval(hold)
        .append(eng::tweenScale(h, 1.0f, back));
}

// A node without a CanvasGroup is left as it is, so callers need not check for one.
void fadeGroup(eng::GameObject* node, float to, float duration) {
    if (!node) return;
    if (auto* group = node->getComponent<eng::CanvasGroup>())
        eng::tweenFade(group->handleAs<eng::CanvasGroup>(), to, duration);
}

// Narrows the node to zero width in 0.1 s while it fades over 0.15 s, so closeBtn has to wait at
// least that long before it closes the panel.
void squeeze(eng::GameObject* node) {
    if (!node) return;
    eng::tweenScale(node->handle(), eng::Vec3{0, 1, 0}, 0.1f);
    fadeGroup(node, 0, 0.15f);
}

}  // namespace

// The three record values must be read before showDailyInfo, which works out today's state from
// them. layerAction may come first because its timer looks at todayOpen only on its sixth tick,
// when showDailyInfo has long set it.
void Q5_3_2048_DailyLayer::initInfo(std::function<void()> closeAction) {
    nowDay = merge_front::todayStamp();
    lastDay = merge_front::readInt(merge_front::kDailyTimeKey);
    dailyNum = merge_front::readInt(merge_front::kDailyNumKey);
    callBack = std::move(closeAction);
    layerAction();
    showDailyInfo();
}

void Q5_3_2048_DailyLayer::showDailyInfo() {
    // From here on dailyNum is a cell number counted from 1. While today is open it names the cell
    // to claim, otherwise the last cell taken. With dailyNum 3, an open day shows cells 1 and 2 as
    // taken and lights cell 3; a claimed day shows cells 1 to 3 as taken.
    merge_front::DailyState state = merge_front::dailyStateFor(lastDay, dailyNum, nowDay);
    dailyNum = state.dailyNum;
    todayOpen = state.todayOpen;
    for (std::size_t i = 0; i < dayNode.size() && i < merge_front::kDailyDays; ++i) {
        int cell = static_cast<int>(i) + 1;
        if (!todayOpen) {
            if (cell <= dailyNum) takenLook(i);
            continue;
        }
        if (cell < dailyNum) {
            takenLook(i);
        } else if (cell == dailyNum) {
            eng::GameObject* day = dayNode[i].get();
            if (!day) continue;
            if (auto* image = day->getComponent<eng::UiImage>(); image && spriteArr.size() > 1)
                image->setSprite(spriteArr[1]);
            eng::GameObject* glow = day->find("faguang");
            if (!glow) continue;
            glow->setActive(true);
            auto tick = std::make_shared<int>(0);
            auto glowHandle = glow->handle();
            // The glow blinks by switching its alpha between 0 and 1 every 0.8 s, starting with 0.
            // The index is kept so that afterAward can stop the timer, and the glow is held by
            // handle so that a tick after its destruction does nothing.
            guangIndex = VoskarSDKTimer::Forever(
                [tick, glowHandle] {
                    if (auto* g = glowHandle.get())
                        if (auto* group = g->getComponent<eng::CanvasGroup>())
                            group->alpha = (*tick % 2 == 0) ? 0.0f : 1.0f;
                    ++*tick;
                },
                0.01f, 0.8f, 0, &gameObject());
        }
    }
}

// Used both for days taken earlier and for today's cell right after its claim. Missing cells,
// sprites or child nodes are skipped one by one.
void Q5_3_2048_DailyLayer::takenLook(std::size_t i) {
    eng::GameObject* day = i < dayNode.size() ? dayNode[i].get() : nullptr;
    if (!day) return;
    if (auto* image = day->getComponent<eng::UiImage>(); image && !spriteArr.empty())
        image->setSprite(spriteArr[0]);
    if (auto* cover = day->find("cover")) cover->setActive(true);
    if (auto* tick = day->find("duigou")) tick->setActive(true);
}

// Gives null when the layer or the child is missing; callers test for it or pass it to helpers
// that do.
eng::GameObject* Q5_3_2048_DailyLayer::body(const char* child) const {
    eng::GameObject* layer = layerNode.get();
    return layer ? layer->find(child) : nullptr;
}

// The entrance and exit move the cell's parent instead of the cell, so the whole frame travels
// together. An index past the list gives null.
eng::GameObject* Q5_3_2048_DailyLayer::frameOf(std::size_t i) const {
    eng::GameObject* day = i < dayNode.size() ? dayNode[i].get() : nullptr;
    return day ? day->parent() : nullptr;
}

// Puts everything in its starting pose at once, then lets a timer bring the day frames in one
// after another.
void Q5_3_2048_DailyLayer::layerAction() {
    for (std::size_t i = 0; i < dayNode.size(); ++i) {
        eng::GameObject* frame = frameOf(i);
        if (!frame) continue;
        if (auto* group = frame->getComponent<eng::CanvasGroup>()) group->alpha = 0;
        eng::Vec3 at = frame->transform().localPosition();
        // The offset is the exact reverse of the later move by (20, -50): a frame laid out at
        // (100, 200) starts at (80, 250) and lands on (100, 200) again. Changing one without the
        // other would leave the frames displaced.
        frame->transform().setLocalPosition({at.x - 20, at.y + 50, 0});
        frame->transform().setLocalRotation(-30);
    }
    // Scale 0 lets pop grow these nodes from nothing. The close button stays at 0 until the sixth
    // tick below.
    for (eng::GameObject* node : {coinNode.get(), body("title"), body("closeBtn")})
        if (node) node->transform().setLocalScale({0, 0, 0});
    pop(coinNode.get(), 1.2f, 0.3f, 0.5f);
    pop(body("title"), 1.2f, 0.3f, 0.5f);

    // Shared by all ticks as the index of the next frame; it has to outlive this method, hence the
    // shared pointer.
    auto m = std::make_shared<int>(0);
    VoskarSDKTimer::Forever(
        eng::bindTo(*this,
                    [this, m] {
                        if (eng::GameObject* frame = frameOf(static_cast<std::size_t>(*m))) {
                            auto h = frame->handle();
                            eng::tweenLocalRotate(h, 0, 0.5f);
                            eng::tweenLocalMoveBy(h, {20, -50, 0}, 0.5f);
                            fadeGroup(frame, 1, 0.5f);
                        }
                        // The sixth tick comes about 0.4 s in, so the buttons appear while the
                        // last frames are still arriving.
                        if (*m == 5) {
                            pop(body("closeBtn"), 1.2f, 0.3f, 0.5f);
                            // With neither real nor test videos the doubling button goes, and the
                            // plain one moves to the middle at x 0.
                            bool noVideo =
                                !VoskarSDK_GlobalValue::isOpenVedio && !VoskarSDK_GlobalValue::isTestVideo;
                            eng::GameObject* plain = body("anniu");
                            eng::GameObject* video = body("anniu2");
                            if (noVideo) {
                                if (video) video->setActive(false);
                                if (plain) {
                                    eng::Vec3 at = plain->transform().localPosition();
                                    plain->transform().setLocalPosition({0, at.y, 0});
                                }
                            }
                            // Today's claim is already made: the stamp takes the place of both
                            // buttons.
                            if (!todayOpen) {
                                if (auto* stamp = body("sign_in")) {
                                    stamp->setActive(true);
                                    pop(stamp, 1.1f, 0.3f, 0.3f);
                                }
                                if (plain) plain->setActive(false);
                                if (video) video->setActive(false);
                            } else {
                                pop(plain, 1.1f, 0.3f, 0.3f);
                                // The video button may have been hidden just above, and then it
                                // needs neither the pop nor the endless pulse. The pulse starts
                                // from onComplete so that two scale tweens do not compete for the
                                // same node.
                                if (video && video->activeSelf()) {
                                    auto h = video->handle();
                                    eng::Handle<Q5_3_2048_DailyLayer> self = handleAs<Q5_3_2048_DailyLayer>();
                                    eng::sequence()
                                        .setTarget(h)
                                        .append(eng::tweenScale(h, 1.1f, 0.5f))
                                        .appendInterval(0.3f)
                                        .append(eng::tweenScale(h, 1.0f, 0.3f))
                                        .onComplete([self, h] {
                                            if (auto* panel = self.get()) panel->loopAction(h.get());
                                        });
                                }
                            }
                        }
                        ++*m;
                    }),
        0.01f, 0.08f, merge_front::kDailyDays, &gameObject());
}

// Breathes through 0.95, 1, 1.05 and 1, at 0.8 s a step, so one round takes 3.2 s and repeats
// without end. The id is the node's name plus "Loop", as in "anniu2Loop".
void Q5_3_2048_DailyLayer::loopAction(eng::GameObject* actionNode) {
    if (!actionNode) return;
    auto h = actionNode->handle();
    eng::sequence()
        .setTarget(h)
        .append(eng::tweenScale(h, 0.95f, 0.8f))
        .append(eng::tweenScale(h, 1.0f, 0.8f))
        .append(eng::tweenScale(h, 1.05f, 0.8f))
        .append(eng::tweenScale(h, 1.0f, 0.8f))
        .setLoops(-1)
        .setId(actionNode->name() + "Loop");
}

void Q5_3_2048_DailyLayer::start() {
    merge_front::playModuleSound("youxi_reward");
    merge_front::showCoinBalance(coinNode.get());
    // Screens narrower than 720 shrink the whole panel in proportion: a width of 540 gives a scale
    // of 0.75.
    if (merge_front::renderingWidth() < 720) {
        float s = static_cast<float>(merge_front::renderingWidth()) / 720.0f;
        gameObject().transform().setLocalScale({s, s, s});
    }
    ShowMe();
}

void Q5_3_2048_DailyLayer::onClickGetAward(const std::string& name) {
    if (!canClick || closing_) return;
    // Cleared before the branch so that a second press cannot start another claim. Each path has
    // to give it back; an unknown name does so right here.
    canClick = false;
    if (name == "get")
        awardAction();
    else if (name == "video")
        watchAd();
    else
        canClick = true;
}

// Test mode grants the doubled award without a video, and with videos switched off the press is
// simply released. Otherwise the award waits for the video's success callback.
void Q5_3_2048_DailyLayer::watchAd() {
    if (VoskarSDK_GlobalValue::isTestVideo) {
        beiNum = 2;
        awardAction();
        return;
    }
    if (!VoskarSDK_GlobalValue::isOpenVedio) {
        canClick = true;
        return;
    }
    // Presses come back after one second even if the video has not answered yet. A plain claim can
    // therefore get in first, which is why awardAction must cope with an empty grant.
    VoskarSDKTimer::Once(1.0f, eng::bindTo(*this, [this] { canClick = true; }), &gameObject());
    merge_front::requestVideo(
        *this,
        [this] {
            beiNum = 2;
            awardAction();
        },
        [this] {
            canClick = true;
            VoskarSDK_ShowToastMgr::GetInstance().showToast(merge_front::labelText("noGet"));
        });
}

// The claim is committed before anything is shown, so closing the panel during the animation does
// not lose the award.
void Q5_3_2048_DailyLayer::awardAction() {
    merge_front::Grant grant = merge_front::commitDailyClaim(beiNum, nowDay);
    if (grant == merge_front::Grant{}) {
        // Taken already (a plain claim while the video played): the one claim of the day stands.
        canClick = true;
        return;
    }
    canClick = false;
    addAward(grant);
}

void Q5_3_2048_DailyLayer::addAward(const merge_front::Grant& grant) {
    if (auto* cover = body("coverLayer")) cover->setActive(true);
    int coins = grant.coins;
    merge_front::showAwardTip(gameObject(), grant, eng::bindTo(*this, [this, coins] {
                                  // afterAward runs on a timer, not on the coins' arrival: 1.5 s
                                  // leaves time for the flight, and 0.3 s is enough when no coins
                                  // fly.
                                  float delay = 0.3f;
                                  eng::GameObject* target = coinNode ? coinNode->find("jinbi") : nullptr;
                                  if (coins > 0 && target) {
                                      merge_front::flyCoins(*this, *target, [this] { coinsArrived(); });
                                      delay = 1.5f;
                                  }
                                  VoskarSDKTimer::Once(delay, eng::bindTo(*this, [this] { afterAward(); }),
                                                       &gameObject());
                              }));
}

// The coins were already paid at the press; the counter is refreshed only now so that it changes
// as they land.
void Q5_3_2048_DailyLayer::coinsArrived() {
    merge_front::playModuleSound("coin");
    merge_front::showCoinBalance(coinNode.get());
    merge_front::burstAt(coinBoom.get(), coinNode ? coinNode->find("jinbi") : nullptr);
}

// Brings the open panel in line with the stored claim without reading the store again, and leaves
// it as a reopened panel would look: today taken, stamp shown, buttons gone.
void Q5_3_2048_DailyLayer::afterAward() {
    canClick = true;
    lastDay = nowDay;
    todayOpen = false;
    // dailyNum counts from 1 and the list from 0, so the range is checked before 1 is taken off.
    if (dailyNum >= 1 && static_cast<std::size_t>(dailyNum) <= dayNode.size()) {
        if (eng::GameObject* day = dayNode[static_cast<std::size_t>(dailyNum - 1)].get())
            if (auto* glow = day->find("faguang")) glow->setActive(false);
        takenLook(static_cast<std::size_t>(dailyNum - 1));
    }
    // Without this the blink timer would go on changing the alpha of a glow that is now hidden.
    VoskarSDKTimer::removeTimer(guangIndex);
    if (auto* cover = body("coverLayer")) cover->setActive(false);
    if (auto* stamp = body("sign_in")) stamp->setActive(true);
    if (auto* plain = body("anniu")) plain->setActive(false);
    if (auto* video = body("anniu2")) video->setActive(false);
}

void Q5_3_2048_DailyLayer::closeBtn() {
    if (closing_) return;
    closing_ = true;
    for (eng::GameObject* node : {body("sign_in"), body("closeBtn"), coinNode.get()})
        if (node) node->setActive(false);
    squeeze(body("title"));
    auto n = std::make_shared<int>(0);
    // The frames fold at 0.05 s intervals after a first wait of 0.1 s. With seven days the last
    // one goes at about 0.4 s, and the panel closes some 0.2 s later.
    VoskarSDKTimer::Forever(eng::bindTo(*this,
                                        [this, n] {
                                            squeeze(frameOf(static_cast<std::size_t>(*n)));
                                            if (*n == merge_front::kDailyDays - 1) {
                                                squeeze(body("anniu"));
                                                squeeze(body("anniu2"));
                                                // The wait of 0.2 s outlasts the 0.15 s fade, so the
                                                // last squeeze is seen to its end.
                                                VoskarSDKTimer::Once(
                                                    0.2f,
                                                    eng::bindTo(*this,
                                                                [this] {
                                                                    if (callBack) {
                                                                        // Moved out and cleared before the call, so the
                                                                        // close action runs at most once even if it leads
                                                                        // back into this panel. It runs before CloseMe,
                                                                        // while the panel is still there.
                                                                        auto done = std::move(callBack);
                                                                        callBack = nullptr;
                                                                        done();
                                                                    }
                                                                    CloseMe();
                                                                }),
                                                    &gameObject());
                                            }
                                            ++*n;
                                        }),
                            0.1f, 0.05f, merge_front::kDailyDays, &gameObject());
}
