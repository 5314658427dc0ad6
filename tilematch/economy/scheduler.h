#pragma once
// A small frame-driven scheduler: actions run once after a delay or repeatedly at an interval, identified
// by integer tags. The list is static and advances once a frame, by the frame's time, while a scene object
// carries the component.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"

class ZaPi_Scheduler {
  public:
    int32_t tag = 0;
    float tm = 0;       // seconds accumulated
    float life = 0;     // interval
    int32_t count = 0;  // runs left; -1 without end
    std::function<void(ZaPi_Scheduler&)> func;
};

class ZaPi_SchedulerMgr : public eng::Component {
  public:
    using SchedulerAction = std::function<void(ZaPi_Scheduler&)>;

    static inline std::vector<std::shared_ptr<ZaPi_Scheduler>> schedules;
    static inline int32_t tagCount = 1000;

    // Runs `func` every `interval` seconds, `count` times (-1 without end; 0 fires once and then without
    // end, as the count passes 0). Returns the new entry's tag; tags are never reused.
    static int32_t schedule(float interval, SchedulerAction func, int32_t count);
    static int32_t scheduleOnce(float delay, SchedulerAction func) {
        return schedule(delay, std::move(func), 1);
    }
    static std::shared_ptr<ZaPi_Scheduler> getSchedulerByTag(int32_t tag);
    static std::shared_ptr<ZaPi_Scheduler> removeByTag(int32_t tag);
    // The last entry takes the removed one's place. Out of range: nothing.
    static std::shared_ptr<ZaPi_Scheduler> remove(int index);

    // One frame of `dt` seconds: every entry fires at most once; the rest of its time carries over.
    static void step(float dt);

  protected:
    void update() override;
};
