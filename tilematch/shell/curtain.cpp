#include "tilematch/shell/curtain.h"

#include <string>

#include "engine/anim/skeletal_animation.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/audio_mgr.h"

void ZaPi_Curtain::awake() {
    instance = handleAs<ZaPi_Curtain>();
    setSkeData();
}

void ZaPi_Curtain::onDestroy() {
    if (instance.get() == this) instance = {};
}

void ZaPi_Curtain::setSkeData() {
    if (!curtainSke) {
        if (auto* found = gameObject().getComponentInChildren<eng::SkeletalAnimation>(true))
            curtainSke = found->handleAs<eng::SkeletalAnimation>();
    }
    auto* ske = curtainSke.get();
    if (!ske || listening_) return;
    listening_ = true;
    eng::Handle<ZaPi_Curtain> self = handleAs<ZaPi_Curtain>();
    ske->state().addCompleteListener([self](eng::TrackEntry& entry) {
        if (auto* curtain = self.get()) curtain->onComplete(entry.animationName());
    });
}

void ZaPi_Curtain::showCurtainAni(int type, std::function<void()> closeFinished) {
    if (closeFinished) closeFinishedCallBack = std::move(closeFinished);
    curType = type;
    setSkeData();
    gameObject().setActive(true);
    running_ = true;
    auto* ske = curtainSke.get();
    if (ske) ske->clearTracks();
    const char* animation = "stay";
    if (type == 0) {
        if (auto* cover = shader.get()) cover->setActive(true);
        isLoadFinished = false;
        VoskarSDK_AudioMgr::GetInstance().PlayAudio("curtain_1");
        animation = "close";
    } else if (type == 1) {
        if (auto* cover = shader.get()) cover->setActive(false);
        isLoadFinished = false;
        VoskarSDK_AudioMgr::GetInstance().PlayAudio("curtain_2");
        animation = "open";
    }
    if (ske) {
        ske->setAnimation(0, animation, false);
        return;
    }
    // Without its animation the curtain still walks its states, so a scene change never hangs on it; the
    // hold then lasts until markLoaded.
    if (type == 0 || type == 1)
        onComplete(animation);
    else if (isLoadFinished)
        showCurtainAni(1);
}

void ZaPi_Curtain::onComplete(const std::string& animation) {
    if (animation == "open") {
        running_ = false;
        gameObject().setActive(false);
        auto done = std::move(openFinisedCallBack);
        openFinisedCallBack = nullptr;
        if (done) done();
    } else if (animation == "close") {
        auto done = std::move(closeFinishedCallBack);
        closeFinishedCallBack = nullptr;
        showCurtainAni(3);
        if (done) done();
    } else if (animation == "stay") {
        // A scene that marks its load only after the hold has ended is waited for: the hold plays again
        // until the mark is there, then the curtain opens.
        if (isLoadFinished)
            showCurtainAni(1);
        else if (curType != 0 && curType != 1)
            showCurtainAni(3);
    }
}

void ZaPi_Curtain::markLoaded() {
    isLoadFinished = true;
    // Holding without an animation to end the hold: open now.
    if (!curtainSke && running_ && curType != 0 && curType != 1) showCurtainAni(1);
}
