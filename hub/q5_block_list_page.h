#pragma once
// What the task page and the store page share: two tabs, each a fade group of rows inside a scroll view,
// the selected-tab pictures, and the slide-in of the opened list.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {
class GameObject;
class CanvasGroup;
class ScrollRect;
}  // namespace eng

class Q5_BLOCK_ListPage : public eng::Component {
  public:
    eng::Handle<eng::GameObject> rowTemplate;  // the row template (the store: its first tab's)
    eng::Handle<eng::CanvasGroup> contentDay, contentAchieve;
    eng::Handle<eng::GameObject> btnTab1, btnTab2;
    std::vector<eng::Handle<eng::ScrollRect>> scrolls;
    int curTab = 1;

    void tabClick(const std::string& index);
    void tabClickFun(int index);
    void playListAnima(bool anima);

  protected:
    eng::GameObject* makeRow(eng::GameObject& pattern, eng::CanvasGroup& list);
    // 0.2 s after opening, the first tab's rows fade in over 0.3 s and the second tab's are shown.
    void fadeInContentsLater();
    void scrollTop();
};
