#pragma once
// The count-down laid over a video button after a rewarded video failed: a shade that empties over five
// seconds, then hides. The button under it stays usable (it does not take touches).
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class UiImage;
}

namespace bubble {

class Q5_07_MoTaVe_btnShader : public eng::Component {
  public:
    static constexpr float kCountDown = 5;
    eng::Handle<eng::UiImage> slider;  // the filled shade; the component's own image when not set

    void ShowTimeDown();
    void HideTimeDown();

  protected:
    void awake() override;
};

}  // namespace bubble
