#pragma once
// The HUD task button's task-done animation: pulses, then runs of wobbles, each run ending at a stop
// point. While the task panel opened from the HUD is open the animation rests at its next stop point and
// goes on when the panel closes.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"

class ZaPi_TaskFinishedAni : public eng::Component {
  public:
    static inline eng::Handle<ZaPi_TaskFinishedAni> instance;

    enum class Step { Pulse, Wobble, Stop };
    // The steps of doAni(times): `times` pulses, wobble runs of 1, 2, ..., `times` wobbles and one more,
    // each run followed by a stop point. Fewer than one time gives no step.
    static std::vector<Step> plan(int times);

    float initScal = 1;
    bool isOpenTask = false;     // the task panel was opened from the HUD and is open
    bool isInAniStatue = false;  // set by doAni, cleared at each stop point
    std::function<void()> closeTaskPanelFunc;

    // A new call replaces a running animation; `resolve` runs after the last stop point.
    void doAni(int times, std::function<void()> resolve);
    // The task panel has closed: clears isOpenTask and runs a parked rest of the animation once.
    void taskPanelClosed();

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    void run(std::shared_ptr<const std::vector<Step>> steps, size_t at, unsigned run,
             std::function<void()> resolve);
    void restore();
    float initRotation_ = 0;
    unsigned runs_ = 0;
};

void ZaPi_DefineTaskFinishedAni();
