#include "hub/hub_services.h"

#include <array>

#include "engine/audio/audio_source_component.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/host/host.h"
#include "engine/host/native_api.h"
#include "engine/prefs/preferences.h"
#include "framework/global_value.h"
#include "hub/q5_block_coin_anima.h"

namespace hub_services {

namespace {

// A few sources on one persistent object, used in turn, so overlapping effects do not cut each other.
class StandInSounds {
  public:
    void play(std::string_view name) {
        auto* world = eng::World::currentOrNull();
        if (!world) return;
        auto& prefs = eng::preferences();
        if (prefs.hasKey(VoskarSDK_GlobalValue::SoundSwitch) &&
            prefs.getString(VoskarSDK_GlobalValue::SoundSwitch) == "0")
            return;
        if (!host_.get()) {
            eng::GameObject* object = world->createObject("Q5_BLOCK_Sounds");
            world->dontDestroyOnLoad(object);
            host_ = object->handle();
            for (auto& source : sources_)
                source =
                    object->addComponent<eng::AudioSourceComponent>()->handleAs<eng::AudioSourceComponent>();
        }
        auto* source = sources_[next_].get();
        next_ = (next_ + 1) % sources_.size();
        if (!source) return;
        source->setClipPath(std::string(kSoundFolder) + std::string(name));
        source->play();
    }

  private:
    eng::Handle<eng::GameObject> host_;
    std::array<eng::Handle<eng::AudioSourceComponent>, 6> sources_;
    size_t next_ = 0;
};

StandInSounds& standIn() {
    static StandInSounds sounds;
    return sounds;
}

}  // namespace

void playEffect(std::string_view name) {
    if (Q5_BLOCK_ServiceHooks::playEffect) return Q5_BLOCK_ServiceHooks::playEffect(std::string(name));
    standIn().play(name);
}

void showToast(const std::string& text) {
    if (Q5_BLOCK_ServiceHooks::showToast) return Q5_BLOCK_ServiceHooks::showToast(text);
    eng::logInfo("toast: ", text);
}

void lookVideo(std::function<void()> success, std::function<void()> fail) {
    if (Q5_BLOCK_ServiceHooks::lookVideo)
        return Q5_BLOCK_ServiceHooks::lookVideo(std::move(success), std::move(fail));
    eng::logWarn("no video service in this build; the video counts as failed");
    if (fail) fail();
}

bool hasVideo() {
    if (Q5_BLOCK_ServiceHooks::hasVideo) return Q5_BLOCK_ServiceHooks::hasVideo();
    return eng::host().getBool(eng::native::kJsUtil, eng::native::kGetBooleanValue,
                               {std::string("isOpenVideo")}, VoskarSDK_GlobalValue::isOpenVedio);
}

void eventGameDot(std::string_view name) {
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
    if (Q5_BLOCK_ServiceHooks::clearAudioData) Q5_BLOCK_ServiceHooks::clearAudioData();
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
        host->playAnimaCall(from, to, {}, [done](float) {
            if (done) done();
        });
        return;
    }
    if (done) done();
}

}  // namespace hub_services
