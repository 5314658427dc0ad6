#pragma once
// An on/off widget. A click flips it; in a group, turning one on turns the others off, and the last one
// on stays on unless the group allows switching off. The check graphic is enabled while on.
#include <functional>
#include <vector>

#include "engine/ui/selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Handle<Graphic> checkGraphic;
    Handle<ToggleGroup> group;

    bool isOn() const { return isOn_; }
    // Notifying runs the value listeners when the value changes.
    void setIsOn(bool on, bool notify = true);
    void setIsOnWithoutNotify(bool on) { setIsOn(on, false); }
    void setGroup(ToggleGroup* newGroup);
    int addListener(std::function<void(bool)> listener);
    void removeAllListeners() { listeners_.clear(); }

    void onPointerClick(PointerEventData& data) override;

    bool initialIsOn = false;  // template value, applied at awake without notifying

  protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    void showCheck();

    bool isOn_ = false;
    std::vector<std::pair<int, std::function<void(bool)>>> listeners_;
    int lastListenerId_ = 0;
};

class ToggleGroup : public Component {
  public:
    bool allowSwitchOff = false;

    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);
    // A member turned on: the others go off (notified).
    void notifyToggleOn(Toggle& toggle);
    bool anyTogglesOn() const;
    int countOn() const;
    Toggle* firstActiveToggle() const;
    void setAllTogglesOff(bool notify = true);

  private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace eng
