#pragma once
// The star bar of the game scene: the fill that the level's triples keep up, the time it has left and the
// three stars it still earns. The clock is zapi::StarBar; this component steps it every frame and shows it.
#include "engine/anim/particle_emitter.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "tilematch/rules/star_bar.h"

// One star icon of the bar.
class ZaPi_GameStarItem : public eng::Component {
  public:
    eng::Handle<eng::UiImage> img;
    eng::Handle<eng::ParticleEmitter> show;
    eng::Handle<eng::ParticleEmitter> hide;

    void init();  // opaque at once, no effect
    void showStar();
    void hideStar();
    void buttonCallback(const std::string& customData);
};

class ZaPi_ProgreshDownManager : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_ProgreshDownManager> instance;

    eng::Handle<eng::GameObject> starPa;  // child i is star i + 1
    eng::Handle<eng::UiImage> slider;
    eng::Handle<eng::Text> lab_time;  // the seconds the bar has left, as m:ss
    float totleTime = zapi::kStarBarTotalTime;

    // 0 before the level's first triple, 1 once running.
    int progressStatue() const { return bar_.started() ? 1 : 0; }
    int starNum() const { return bar_.stars(); }
    float fill() const { return bar_.fill(); }
    const zapi::StarBar& clock() const { return bar_; }

    void reset();
    void setOpenStatue(bool isOpen);
    void downTime() { setOpenStatue(true); }
    void addRange(float amount);
    // A triple cleared in the bar: the first starts the drain, later ones top it up.
    void tripleCleared();

  protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    ZaPi_GameStarItem* star(int index) const;
    void showClock();
    zapi::StarBar bar_;
    int shownSeconds_ = -1;
};

void ZaPi_DefineStarBar();
