#pragma once
// A clickable widget. Listeners are callables added by code, or calls named in templates
// ("onClick": [{"target": "path", "method": "Name", "argument": "text"}]) that run a registered method
// of the target's components. A click while not interactable does nothing.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace eng {

struct PersistentCall {
    std::string target;  // path from the template root ("." for the root)
    std::string method;
    std::string argument;
    Handle<GameObject> resolved;
};

class Button : public Selectable, public IPointerClickHandler {
  public:
    Button() { scaleOnPress = true; }

    int addListener(std::function<void()> listener);
    void removeListener(int id);
    void removeAllListeners();  // code listeners only; the template's calls stay
    std::vector<PersistentCall> persistentCalls;

    // Runs the click as a press would (when interactable); subclasses add to what a click does.
    virtual void click();
    void onPointerClick(PointerEventData& data) override;

  protected:
    // A copy keeps the template's calls (re-pointed into the copy) but not the listeners code added.
    void remapReferences(const CloneMap& map) override;

  private:
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int lastListenerId_ = 0;
};

}  // namespace eng
