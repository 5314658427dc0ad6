#pragma once
// The cover of a video button after a failed video: it empties over `time` seconds of 60-Hz ticks while
// the button is disabled. Every tick that is due in a frame is taken, so it lasts its time at any frame rate.
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class UiImage;
}

class Q5_BLOCK_VideoBtnMask : public eng::Component {
  public:
    eng::Handle<eng::UiImage> pro;
    float time = 4;
    int heart = 0;
    float dt = 0;

  protected:
    void onEnable() override;
    void update() override;

  private:
    void setParentEnabled(bool enabled);
    float fill_ = 1;  // kept here too, so a cover without a picture still ends
};
