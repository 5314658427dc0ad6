#pragma once
// A value between minValue and maxValue, set by pressing or dragging along the slider. The fill rect's
// anchors stretch to the value and the handle's anchors sit on it (both optional).
#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    Handle<GameObject> fillRect;
    Handle<GameObject> handleRect;
    float initialValue = 0;  // template value, applied at awake without notifying

    float value() const { return value_; }
    void setValue(float value, bool notify = true);
    void setValueWithoutNotify(float value) { setValue(value, false); }
    float normalizedValue() const;
    void setNormalizedValue(float normalized);
    int addListener(std::function<void(float)> listener);
    void removeAllListeners() { listeners_.clear(); }

    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onInitializePotentialDrag(PointerEventData& data) override;

  protected:
    void awake() override;

  private:
    float clampValue(float value) const;
    void updateVisuals();
    void setFromPointer(Vec2 screenPoint);

    float value_ = 0;
    std::vector<std::pair<int, std::function<void(float)>>> listeners_;
    int lastListenerId_ = 0;
};

}  // namespace eng
