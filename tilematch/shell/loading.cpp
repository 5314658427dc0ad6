/*
 * Runs the module's loading screen: picks the scene to follow, starts loading it with the switch
 * held back, and lets it open once the fill animation has ended. While the load runs, each update
 * raises the stored progress and its label; after onPreloaded the label follows the bar's fill
 * instead. The target is read in awake, so the start-up must have chosen it by then.
 */
#include "tilematch/shell/loading.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeletal_animation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "framework/scenes_mgr.h"
#include "platform/android_util.h"
#include "tilematch/shell/module_start.h"
#include "tilematch/shell/zapi_func.h"

void ZaPi_Loading::awake() {
    jumpScene = zapi_module::sceneAfterLoading();
}

void ZaPi_Loading::start() {
    // At start, once the logo's skeleton has read its data.
    if (auto* ske = logo.get()) {
        ske->setSkin(ZaPi_Func::GetCurLangue() == ZaPi_Langue::en ? "en_logo" : "cn_logo");
        ske->clearTracks();
        ske->setAnimation(0, "animation_2", false);
    }
    VoskarSDK_AndroidUtil::callAndroid(VoskarSDK_AndroidUtil::ACTION_BANNER_SHOW);
    VoskarSDK_AndroidUtil::CustomEventDot("LoadingStart");
    if (auto* bar = sli_value.get()) setProgress(bar->fill.amount);
    // The callback holds a handle instead of this, and does nothing if the component is gone when
    // the load reports.
    eng::Handle<ZaPi_Loading> self = handleAs<ZaPi_Loading>();
    VoskarSDK_ScenesMgr::GetInstance().LoadSceneAsyn(
        jumpScene,
        [self](eng::SceneLoad load) {
            if (auto* loading = self.get()) loading->onPreloaded(load);
        },
        true);
}

void ZaPi_Loading::onPreloaded(eng::SceneLoad load) {
    isPreLoadSceneOver = true;
    auto release = [load]() mutable {
        VoskarSDK_AndroidUtil::CustomEventDot("LoadingEnd");
        load.setAllowActivation(true);
    };
    auto* bar = sli_value.get();
    // Without a bar there is no tween to wait for, so the switch is released at once.
    if (!bar) {
        release();
        return;
    }
    // The first tween lasts as long as the share still missing: at _progress 0.4 it takes 0.6. The
    // second holds the full bar for 0.1 before release runs.
    eng::sequence()
        .append(eng::tweenFillAmount(sli_value, 1.0f, std::fabs(1 - _progress)))
        .append(eng::tweenFillAmount(sli_value, 1.0f, 0.1f))
        .setTarget(gameObject().handle())
        .onComplete(release);
}

void ZaPi_Loading::update() {
    if (isPreLoadSceneOver) {
        if (auto* bar = sli_value.get()) setProgress(bar->fill.amount);
    } else {
        setProgress(_progress + speed);
    }
}

void ZaPi_Loading::setProgress(float value) {
    // The label rounds down, so 0.999 still shows 99%.
    _progress = std::min(value, 1.0f);
    if (auto* label = lab_valu.get())
        label->setText(std::to_string(static_cast<int>(std::floor(_progress * 100))) + "%");
}
