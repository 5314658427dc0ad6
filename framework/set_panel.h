#pragma once
// The ready-made settings panel: switches for music, sound and vibration, a master-volume slider, a pause
// switch and test buttons for the click sound and vibration. Each switch stores its shared key (unprefixed)
// and raises its settings event; the audio manager re-reads the key on the event.
#include "engine/core/handle.h"
#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "framework/base_panel.h"

class SetPanel : public VoskarSDK_BasePanel {
  public:
    eng::Handle<eng::Button> btn_clickSound;
    eng::Handle<eng::Button> btn_vibrate;
    eng::Handle<eng::Button> btn_close;
    eng::Handle<eng::Toggle> tog_mus;
    eng::Handle<eng::Toggle> tog_sound;
    eng::Handle<eng::Toggle> tog_pause;
    eng::Handle<eng::Toggle> tog_vibrate;
    eng::Handle<eng::Slider> sld_vol;

    void onCreated() override;
    void _customShow() override;
    void _customClose() override;
    void onDestroyed() override { VoskarSDK_BasePanel::onDestroyed(); }

    void init();
    void addEvent();
};

// The panel's template fields, for SetPanel and for copies derived from it.
template <class T>
void SetPanelFields(eng::ComponentDefinition<T> def) {
    using eng::ui_fields::member;
    VoskarSDK_BasePanelFields(def);
    def.field("btn_clickSound", member<T>(&SetPanel::btn_clickSound))
        .field("btn_vibrate", member<T>(&SetPanel::btn_vibrate))
        .field("btn_close", member<T>(&SetPanel::btn_close))
        .field("tog_mus", member<T>(&SetPanel::tog_mus))
        .field("tog_sound", member<T>(&SetPanel::tog_sound))
        .field("tog_pause", member<T>(&SetPanel::tog_pause))
        .field("tog_vibrate", member<T>(&SetPanel::tog_vibrate))
        .field("sld_vol", member<T>(&SetPanel::sld_vol));
}
