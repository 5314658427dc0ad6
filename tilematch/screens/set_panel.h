#pragma once
// The settings panel and, from a second template without the switches, the in-game pause panel (which shows
// the level instead). Each switch stores its shared key (unprefixed) and raises its settings event.
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "tilematch/screens/drop_panel.h"

namespace eng {
class Toggle;
}
class ZaPi_i18nLabel;

class ZaPi_SetPanel : public ZaPi_DropPanel {
  public:
    static inline ZaPi_SetPanel* instance = nullptr;

    bool hasSoundTog = true;
    eng::Handle<eng::Toggle> tog_mus;
    eng::Handle<eng::Toggle> tog_sound;
    eng::Handle<eng::Toggle> tog_vibrate;
    eng::Handle<ZaPi_i18nLabel> lab_level;

    void onCreated() override;
    void _customClose() override;
    void onDestroyed() override;
    void ButtonClick(const std::string& eveName);

  protected:
    void start() override;
};
