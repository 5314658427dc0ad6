#include "framework/set_panel.h"

#include "engine/audio/audio_service.h"
#include "engine/tween/tweens.h"
#include "framework/audio_mgr.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"

void SetPanel::onCreated() {
    VoskarSDK_BasePanel::onCreated();
    init();
    addEvent();
}

void SetPanel::init() {
    auto& store = VoskarSDK_StorageMgr::GetInstance();
    if (auto* t = tog_mus.get())
        t->setIsOnWithoutNotify(store.GetBool(VoskarSDK_GlobalValue::MusicSwitch, true, false));
    if (auto* t = tog_sound.get())
        t->setIsOnWithoutNotify(store.GetBool(VoskarSDK_GlobalValue::SoundSwitch, true, false));
    if (auto* t = tog_vibrate.get())
        t->setIsOnWithoutNotify(store.GetBool(VoskarSDK_GlobalValue::VibrateSwitch, true, false));
    if (auto* s = sld_vol.get())
        s->setValueWithoutNotify(store.GetFloat(VoskarSDK_GlobalValue::AudioVolControl, 1, false));
}

void SetPanel::addEvent() {
    auto storeSwitch = [](const char* key, const char* eventName) {
        return [key, eventName](bool isOn) {
            VoskarSDK_StorageMgr::GetInstance().SetBool(key, isOn, false);
            VoskarSDK_EventCenter::GetInstance().EventTrigger(eventName);
        };
    };
    if (auto* b = btn_clickSound.get())
        b->addListener([] { VoskarSDK_AudioMgr::GetInstance().PlayAudio("click"); });
    if (auto* b = btn_close.get()) b->addListener([this] { hideSelf(); });
    // The test button gives one light pulse, so a tester feels what the switch controls.
    if (auto* b = btn_vibrate.get())
        b->addListener([] {
            VoskarSDK_AudioMgr::GetInstance().vibrate(
                [] { eng::audioService().haptics().pulse(eng::HapticStrength::Light); });
        });
    if (auto* s = sld_vol.get()) {
        s->addListener([](float value) {
            VoskarSDK_StorageMgr::GetInstance().SetFloat(VoskarSDK_GlobalValue::AudioVolControl, value,
                                                         false);
            VoskarSDK_EventCenter::GetInstance().EventTrigger(VoskarSDK_GlobalEventValue::audioVolChange);
        });
        if (auto* t = tog_pause.get())
            t->addListener([](bool isOn) {
                auto& audio = VoskarSDK_AudioMgr::GetInstance();
                if (isOn)
                    audio.ResumeAllSound(VoskarSDK_AudioType::All);
                else
                    audio.PauseAllAudio(VoskarSDK_AudioType::All);
            });
    }
    if (auto* t = tog_sound.get())
        t->addListener(
            storeSwitch(VoskarSDK_GlobalValue::SoundSwitch, VoskarSDK_GlobalEventValue::soundTogChange));
    if (auto* t = tog_mus.get())
        t->addListener(
            storeSwitch(VoskarSDK_GlobalValue::MusicSwitch, VoskarSDK_GlobalEventValue::musTogChange));
    if (auto* t = tog_vibrate.get())
        t->addListener(
            storeSwitch(VoskarSDK_GlobalValue::VibrateSwitch, VoskarSDK_GlobalEventValue::vibrateTogChange));
}

void SetPanel::_customShow() {
    eng::GameObject* win = window.get();
    if (!win) {
        VoskarSDK_BasePanel::_customShow();
        return;
    }
    eng::Vec2 end = win->transform().anchoredPosition();
    win->transform().setAnchoredPosition({end.x, end.y + 100});
    auto seq = eng::sequence();
    if (bg) seq.append(eng::tweenFade(bg, bgOpacity / 255.0f, showTime));
    auto drop = eng::tweenAnchorPos(window, end, showTime).setEase(eng::Ease::OutBack);
    if (bg)
        seq.join(drop);
    else
        seq.append(drop);
    seq.setId(tweenID).setTarget(gameObject().handle()).onComplete([this] {
        VoskarSDK_BasePanel::_customShow();
    });
}

void SetPanel::_customClose() {
    eng::GameObject* win = window.get();
    if (!win) {
        VoskarSDK_BasePanel::_customClose();
        return;
    }
    eng::Vec2 at = win->transform().anchoredPosition();
    eng::Handle<eng::CanvasGroup> group =
        _windGroup ? _windGroup : win->getOrAddComponent<eng::CanvasGroup>()->handleAs<eng::CanvasGroup>();
    auto seq = eng::sequence();
    seq.append(eng::tweenAnchorPos(window, {at.x, at.y + 200}, showTime).setEase(eng::Ease::OutBack))
        .join(eng::tweenFade(group, 0.0f, showTime).setEase(eng::Ease::InBack));
    if (bg) seq.join(eng::tweenFade(bg, 0.0f, showTime));
    seq.setId(tweenID).setTarget(gameObject().handle()).onComplete([this] {
        VoskarSDK_BasePanel::_customClose();
    });
}
