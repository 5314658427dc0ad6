/*
 * Starts the framework and records the visit once, then fills a bar frame by frame. The two
 * components call nothing in each other: one does its work in start, the other counts in update
 * until the width reaches barlenth. jumpSence lets finish run a single time, and finish leaves the
 * rest to two timers tied to the bar's game object.
 */
#include "numbermerge/frontend/q5_3_2048_loading.h"

#include "engine/core/world.h"
#include "engine/sys/clock.h"
#include "engine/tween/tweens.h"
#include "framework/coin_data.h"
#include "framework/common_init.h"
#include "framework/common_simple_tool.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "numbermerge/frontend/front_store.h"

void Q5_3_2048_loading::start() {
    VoskarSDK_CommonInit::Init(kMergeFrontGameName, {}, true);
    VoskarSDK_CoinData::OnInit();
    if (auto* mask = barMask.get()) mask->transform().setSizeDelta({0, 150});
    VoskarSDK_StorageMgr::GetInstance().SetObject<std::int64_t>(merge_front::kLoginTimeKey, eng::nowUnixSeconds(),
                                                                false);
}

void Q5_3_2048_LoadingBar::update() {
    eng::GameObject* fan = fanNode ? fanNode->find("fenshan") : nullptr;
    // The fill counts frames, not seconds: 780 at 1.8 a frame takes about 434 frames, roughly 7 s
    // at 60 frames a second. The fan's turn is scaled by deltaTime instead.
    if (_curProgressValue < barlenth) {
        _curProgressValue += kStep;
        angle -= 150 * world().time().deltaTime;
        if (fan) fan->transform().setLocalRotation(angle);
    } else if (!jumpSence) {
        // The last step can overshoot, as 434 steps of 1.8 give 781.2, so the next frame brings
        // the width back to the full length.
        _curProgressValue = barlenth;
        jumpSence = true;
        finish();
    }
    if (auto* mask = barMask.get()) {
        auto& rect = mask->transform();
        rect.setSizeDelta({_curProgressValue, rect.sizeDelta().y});
    }
}

void Q5_3_2048_LoadingBar::finish() {
    eng::GameObject* holder = fanNode.get();
    eng::GameObject* fan = holder ? holder->find("fenshan") : nullptr;
    eng::GameObject* text = holder ? holder->find("Text") : nullptr;
    if (fan) eng::tweenScale(fan->handle(), 0.0f, 0.2f);
    eng::Handle<eng::GameObject> textHandle = text ? text->handle() : eng::Handle<eng::GameObject>();
    // The text pops 0.2 s after the fan starts shrinking, stays 0.5 s, then the menu loads.
    VoskarSDKTimer::Once(
        0.2f,
        [textHandle] {
            if (textHandle) eng::tweenScale(textHandle, 1.0f, 0.2f);
        },
        &gameObject());
    // Both timers start together, so this delay is the sum of the stages: 0.2 s wait, 0.2 s pop
    // and 0.5 s on show make 0.9 s.
    VoskarSDKTimer::Once(
        0.9f,
        [] {
            VoskarSDK_CommonSimpleTool::ShowLoading();
            eng::World::current().loadSceneAsync(kMergeMenuScene);
        },
        &gameObject());
}
