/*
 * Routes the hub's requests to service hooks, with local answers where a hook is empty. The hooks
 * are static, so whatever fills one serves the whole program, and they are tested at call time:
 * filling one later changes the next call. The test is needed because calling an empty
 * std::function throws std::bad_function_call. Banner, spot, notice and badge requests do nothing
 * while their hook is empty.
 */
#include "hub/hub_services.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/owned_call.h"
#include "engine/core/world.h"
#include "engine/host/host.h"
#include "engine/host/native_api.h"
#include "engine/prefs/preferences.h"
#include "framework/audio_mgr.h"
#include "framework/global_value.h"
#include "hub/q5_block_coin_anima.h"

namespace hub_services {

void playEffect(std::string_view name) {
    VoskarSDK_AudioMgr::GetInstance().PlayAudio(name);
}

void showToast(const std::string& text) {
    if (Q5_BLOCK_ServiceHooks::showToast) return Q5_BLOCK_ServiceHooks::showToast(text);
    eng::logInfo("toast: ", text);
}

void lookVideo(std::function<void()> success, std::function<void()> fail) {
    if (Q5_BLOCK_ServiceHooks::lookVideo)
        return Q5_BLOCK_ServiceHooks::lookVideo(std::move(success), std::move(fail));
    eng::logWarn("no video service in this build; the video counts as failed");
    // Here fail runs before lookVideo returns, so a caller has to finish its own set-up before it
    // asks for a video.
    if (fail) fail();
}

void lookVideo(const eng::Component& owner, std::function<void()> success, std::function<void()> fail) {
    lookVideo(eng::bindTo(owner, std::move(success)), eng::bindTo(owner, std::move(fail)));
}

bool hasVideo() {
    if (Q5_BLOCK_ServiceHooks::hasVideo) return Q5_BLOCK_ServiceHooks::hasVideo();
    return eng::host().getBool(eng::native::kJsUtil, eng::native::kGetBooleanValue,
                               {std::string("isOpenVideo")}, VoskarSDK_GlobalValue::isOpenVedio);
}

void eventGameDot(std::string_view name) {
    // A string_view does not convert to std::string implicitly, so the copy for the hook is
    // spelled out.
    if (Q5_BLOCK_ServiceHooks::eventGameDot) return Q5_BLOCK_ServiceHooks::eventGameDot(std::string(name));
    eng::logDebug("event: ", name);
}

void showBanner() {
    if (Q5_BLOCK_ServiceHooks::showBanner) Q5_BLOCK_ServiceHooks::showBanner();
}

void showSpotByPause() {
    if (Q5_BLOCK_ServiceHooks::showSpotByPause) Q5_BLOCK_ServiceHooks::showSpotByPause();
}

void showSpotByOther() {
    if (Q5_BLOCK_ServiceHooks::showSpotByOther) Q5_BLOCK_ServiceHooks::showSpotByOther();
}

bool isShenhe() {
    if (Q5_BLOCK_ServiceHooks::isShenhe) return Q5_BLOCK_ServiceHooks::isShenhe();
    return eng::host().getBool(eng::native::kJsUtil, eng::native::kGetBooleanValue, {std::string("isAudit")},
                               VoskarSDK_GlobalValue::isAudit);
}

void clearAudioData() {
    if (Q5_BLOCK_ServiceHooks::clearAudioData) return Q5_BLOCK_ServiceHooks::clearAudioData();
    VoskarSDK_AudioMgr::GetInstance().ClearAudioData();
}

void showIsbn(eng::GameObject& parent) {
    if (Q5_BLOCK_ServiceHooks::showIsbn) Q5_BLOCK_ServiceHooks::showIsbn(parent);
}

void showAge(eng::GameObject& place) {
    if (Q5_BLOCK_ServiceHooks::showAge) Q5_BLOCK_ServiceHooks::showAge(place);
}

void flyCoins(eng::GameObject& from, eng::GameObject& to, std::function<void()> done) {
    if (Q5_BLOCK_ServiceHooks::flyCoins) return Q5_BLOCK_ServiceHooks::flyCoins(from, to, std::move(done));
    if (auto* host = Q5_BLOCK_CoinAnima::find()) {
        // The empty step leaves single landings unreported, and the wrapper drops the coin count
        // because done takes no argument.
        host->playAnimaCall(from, to, {}, [done](float) {
            if (done) done();
        });
        return;
    }
    // With neither hook nor host there is no flight to wait for, so done runs at once and whatever
    // the caller chained to the landing still happens.
    if (done) done();
}

}  // namespace hub_services
