/*
 * Ties the widgets of a settings panel to stored values. Creation first copies the stored state
 * into the widgets and then attaches listeners, which store a change and tell the rest of the
 * program through events. Widgets are reached through handles and skipped when empty, so a panel
 * template may leave some out.
 */
#include "framework/set_panel.h"

#include "engine/audio/audio_service.h"
#include "framework/audio_mgr.h"
#include "framework/event_center.h"
#include "framework/global_value.h"
#include "framework/storage_mgr.h"

void SetPanel::onCreated() {
    VoskarSDK_BasePanel::onCreated();
    init();
    addEvent();
}

// Reading also writes here: the storage getters save the default for a missing key, so switches
// start on and the volume at 1. The setters without notification keep a repeated call from storing
// the values again through the listeners.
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
    // Builds one listener per switch. The value is stored before the event is raised, because
    // handlers read the key back. Both pointers are captured as they are, so their text must
    // outlive the listener.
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
    // The division turns a 0 to 255 opacity into a fraction, for example 51 into 0.2.
    _dropShow(100, false, bgOpacity / 255.0f);
}

void SetPanel::_customClose() {
    _riseClose(200, showTime);
}
