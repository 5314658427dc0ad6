/*
 * Forwards static calls to the sound, advertising, storage and haptics services, and adds small
 * number, text and scene helpers. The vibration calls read the saved switch before they pulse.
 * Video results, the second pulse of a double vibration and number rolls arrive after the call has
 * returned, so their closures must not hold references to the caller's locals; handles or an owner
 * component guard against objects that have gone.
 */
#include "framework/kovi_tool.h"

#include <cmath>

#include "engine/audio/audio_service.h"
#include "engine/core/log.h"
#include "engine/core/owned_call.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/host/native_api.h"
#include "engine/prefs/preferences.h"
#include "engine/sys/language.h"
#include "engine/sys/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/camera.h"
#include "engine/ui/ui_runtime.h"
#include "framework/feedback_hooks.h"
#include "framework/global_value.h"
#include "framework/platform_services.h"
#include "framework/storage_mgr.h"
#include "framework/timer.h"
#include "framework/ui_grey_out.h"

namespace {

constexpr float kDoublePulseGap = 0.12f;

bool vibrationOn() {
    return VoskarSDK_StorageMgr::GetInstance().GetBool(VoskarSDK_GlobalValue::VibrateSwitch, true, false);
}

void pulse(eng::HapticStrength strength) {
    eng::audioService().haptics().pulse(strength);
}

bool appIsChinese() {
    // A prefix test, so names that add a variant after "Chinese" count too.
    return eng::systemLanguage().starts_with("Chinese");
}

}  // namespace

void Kovi_Tool::playEffect(const std::string& str) {
    VoskarSDK_FeedbackHooks::play(str);
}

void Kovi_Tool::stopEffect(const std::string& str) {
    VoskarSDK_FeedbackHooks::stop(str);
}

void Kovi_Tool::showSpotByPause() {
    VoskarSDK_PlatformServices::get().showPauseAd();
}

void Kovi_Tool::showSpotByEnd() {
    VoskarSDK_PlatformServices::get().showResultAd();
}

void Kovi_Tool::showSpotByOther() {
    VoskarSDK_PlatformServices::get().showSpotOther();
}

void Kovi_Tool::showBanner() {
    VoskarSDK_PlatformServices::get().callAndroid(eng::native::action::kBannerShow);
}

void Kovi_Tool::eventGameDot(const std::string& key) {
    VoskarSDK_PlatformServices::get().customEventDot(key);
}

bool Kovi_Tool::hasVideo() {
    return VoskarSDK_PlatformServices::get().getBoolValue("isOpenVideo", true);
}

void Kovi_Tool::lookVideo(const eng::Component& owner, Action success, Action fail) {
    // An empty fail is passed on empty instead of being bound, so the other overload can still
    // tell that there is no fail action.
    lookVideo(eng::bindTo(owner, std::move(success)), fail ? eng::bindTo(owner, std::move(fail)) : Action());
}

void Kovi_Tool::lookVideo(Action success, Action fail) {
    VoskarSDK_PlatformServices::get().showRewardVideo(
        [success = std::move(success)] {
            if (success) success();
            eng::logInfo("------tool video call:success");
        },
        [fail = std::move(fail)] {
            VoskarSDK_FeedbackHooks::toast(appIsChinese() ? "暂无视频" : "No video");
            eng::logInfo("-------tool video call:fail");
            if (fail) fail();
        });
}

void Kovi_Tool::vibrate() {
    if (vibrationOn()) pulse(eng::HapticStrength::Light);
}

void Kovi_Tool::vibrateMedium() {
    if (vibrationOn()) pulse(eng::HapticStrength::Medium);
}

void Kovi_Tool::vibrateHeavy() {
    if (vibrationOn()) pulse(eng::HapticStrength::Heavy);
}

void Kovi_Tool::vibrateDouble() {
    if (!vibrationOn()) return;
    pulse(eng::HapticStrength::Light);
    // The delayed pulse captures nothing, so it depends on no object staying alive.
    VoskarSDKTimer::Once(
        kDoublePulseGap, [] { pulse(eng::HapticStrength::Heavy); }, nullptr);
}

std::string Kovi_Tool::GetString(const std::string& key, const std::string& defaultVal) {
    std::string stored = eng::preferences().getString(key);
    // A text stored as empty cannot be told from one never stored: after SetString(key, "") this
    // still gives defaultVal.
    return stored.empty() ? defaultVal : stored;
}

void Kovi_Tool::SetString(const std::string& key, const std::string& val) {
    eng::preferences().setString(key, val);
}

bool Kovi_Tool::GetBool(const std::string& key, bool val, bool fix) {
    return VoskarSDK_StorageMgr::GetInstance().GetBool(key, val, fix);
}

void Kovi_Tool::SetBool(const std::string& key, bool val, bool fix) {
    VoskarSDK_StorageMgr::GetInstance().SetBool(key, val, fix);
}

float Kovi_Tool::ran() {
    return eng::random().rangeF(0.0f, 1.0f);
}

int Kovi_Tool::floor(double num) {
    // Rounds towards negative infinity, where a plain cast would cut towards zero: -1.5 gives -2,
    // not -1. The result must fit an int.
    return static_cast<int>(std::floor(num));
}

int Kovi_Tool::cerl(double num) {
    return static_cast<int>(std::ceil(num));
}

int Kovi_Tool::round(double num) {
    // Rounds away from zero first, then steps back by one if the input was an exact half and the
    // result is odd. 2.5 goes to 3, then 2; 3.5 goes to 4 and stays; -2.5 goes to -3, then -2.
    double nearest = std::round(num);  // halves away from zero
    if (std::abs(num - std::trunc(num)) == 0.5 && std::fmod(nearest, 2.0) != 0.0)
        nearest -= std::copysign(1.0, num);
    return static_cast<int>(nearest);
}

std::string Kovi_Tool::formatTime(int time) {
    // For 3725, 3725 / 60 is 62 and 62 % 60 leaves 2 minutes; the 5 seconds left over get a
    // leading zero. Expects a time of zero or more.
    int minutes = (time / 60) % 60;
    int seconds = time % 60;
    return std::to_string(minutes) + ":" + (seconds <= 9 ? "0" : "") + std::to_string(seconds);
}

void Kovi_Tool::scrollNum(eng::Handle<eng::Text> text, float form, float to, Action call,
                          std::function<void(int)> stepCall, float time) {
    // Rounding down means a roll from 0 to 10 still shows 9 at 9.9 and reaches 10 only at the end.
    // The label is looked up through its handle at each step, so one destroyed during the roll is
    // skipped.
    auto roll = eng::tweenValue(form, to, time, [text, stepCall](float value) {
        int shown = static_cast<int>(std::floor(value));
        if (stepCall) {
            stepCall(shown);
            return;
        }
        if (auto* label = text.get()) label->setText(std::to_string(shown));
    });
    // The sequence gives call a completion to hang on. call is not tied to the text, so whatever
    // it captures must outlive the roll.
    auto sequence = eng::sequence();
    sequence.append(roll);
    if (call) sequence.onComplete(std::move(call));
}

// Works down the whole subtree, passing through objects that have neither component. Earlier
// states are not remembered: darkUI(ui, false) also enables buttons that were disabled before the
// dark call.
void Kovi_Tool::darkUI(eng::GameObject* ui, bool dark) {
    if (!ui) return;
    if (auto* button = ui->getComponent<eng::Button>()) button->setEnabled(!dark);
    if (auto* grey = ui->getComponent<UiGreyOut>()) grey->setEnabled(dark);
    for (const auto& child : ui->children()) darkUI(child.get(), dark);
}

eng::Vec3 Kovi_Tool::relativeOtherPo(const eng::GameObject& goal, const eng::GameObject& self, eng::Vec3 po) {
    // Goes from goal's local space to world space, then into the space of self's parent, where
    // self's local position is measured. Without a parent the world point is the answer.
    eng::Vec3 world = goal.transform().transformPoint(po);
    const eng::GameObject* parent = self.parent();
    return parent ? parent->transform().inverseTransformPoint(world) : world;
}

std::vector<eng::GameObject*> Kovi_Tool::getChildsByName(const eng::GameObject& parent,
                                                         const std::string& child) {
    std::vector<eng::GameObject*> found;
    for (const auto& each : parent.children()) {
        // Matches any part of the name, so "item1" also finds "item10". The pointers do not own
        // the children and last only as long as they do.
        if (each->name().find(child) != std::string::npos) found.push_back(each.get());
    }
    return found;
}

bool Kovi_Tool::setSpriteImage(const std::string& path, eng::UiImage* img) {
    eng::World& world = eng::World::current();
    eng::UiRuntime* ui = eng::UiRuntime::find(world);
    // With a UI runtime its sprite store decides; otherwise the resources are searched for the
    // path with a .png or .jpg ending.
    bool exists = ui ? ui->sprites().has(path) : world.resources().exists(path, {".png", ".jpg"});
    if (!exists) {
        eng::logWarn("Kovi_Tool: no picture at ", path);
        return false;
    }
    if (!img) return true;
    img->setSprite(path);
    img->setNativeSize();
    return true;
}

void Kovi_Tool::flyCoin(eng::Vec3 from, eng::Vec3 to, std::function<void(float)> step,
                        std::function<void(float)> call) {
    // Needs both the scene object and the hub's function. If either is missing, neither step nor
    // call ever runs, so a caller must not rely on call to continue its flow.
    if (!eng::World::current().find("Q5_TRUDO_CoinAnima/Canvas2") || !coinFlyHost) {
        eng::logWarn("Kovi_Tool: the coin flight host Q5_TRUDO_CoinAnima/Canvas2 is not in the scene");
        return;
    }
    coinFlyHost(from, to, std::move(step), std::move(call));
}

eng::Vec3 Kovi_Tool::converToScreenPo(eng::Vec3 pos) {
    eng::Camera* camera = eng::Camera::main(eng::World::current());
    // Without a main camera pos is taken as screen pixels already. Halving the screen size moves
    // the origin to the centre, so x = 540 on a 1080 wide screen becomes 0. The returned z is the
    // input's, not the camera's depth.
    eng::Vec3 screen = camera ? camera->worldToScreenPoint(pos) : pos;
    return {screen.x - eng::Screen::width() / 2.0f, screen.y - eng::Screen::height() / 2.0f, pos.z};
}
