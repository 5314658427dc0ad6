#pragma once
// The module's loading scene (its builder has run the module's start-up): loads the next scene in the
// background with the switch held back, fills its bar and switches once the bar is full.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/world.h"

namespace eng {
class SkeletalAnimation;
class Text;
class UiImage;
}  // namespace eng

class ZaPi_Loading : public eng::Component {
  public:
    eng::Handle<eng::UiImage> sli_value;
    eng::Handle<eng::Text> lab_valu;
    eng::Handle<eng::SkeletalAnimation> logo;
    bool isPreLoadSceneOver = false;
    float speed = 0.02f;
    std::string jumpScene = "ZaPi_Home";

    float progress() const { return _progress; }
    // Stores the value capped at 1 and shows it as a whole percentage.
    void setProgress(float value);

  protected:
    void awake() override;
    void start() override;
    void update() override;

  private:
    void onPreloaded(eng::SceneLoad load);
    float _progress = 0;
};
