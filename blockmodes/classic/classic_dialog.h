#pragma once
// What the classic mode's dialogs share: the pop-in of the child "panel" over the faded child "mask", the
// mode's pause flag held while the dialog exists, a leaving mark, and the closing animation after which the
// dialog is destroyed.
#include <functional>

#include "engine/core/component.h"

class ClassicDialog : public eng::Component {
  public:
    bool readyHide = false;
    std::function<void()> closeAct;

    // Plays the closing animation, then destroys the dialog.
    void closeDia();

    static int openDialogs() { return openCount_; }

  protected:
    void onEnable() override;
    void start() override;
    void onDestroy() override;

  private:
    static inline int openCount_ = 0;  // the pause holds while any dialog is open
    bool counted_ = false;
};
