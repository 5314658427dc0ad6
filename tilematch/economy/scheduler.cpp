#include "tilematch/economy/scheduler.h"

#include <algorithm>

#include "engine/core/world.h"

int32_t ZaPi_SchedulerMgr::schedule(float interval, SchedulerAction func, int32_t count) {
    auto entry = std::make_shared<ZaPi_Scheduler>();
    entry->tag = ++tagCount;
    entry->life = interval;
    entry->count = count;
    entry->func = std::move(func);
    schedules.push_back(entry);
    return entry->tag;
}

std::shared_ptr<ZaPi_Scheduler> ZaPi_SchedulerMgr::getSchedulerByTag(int32_t tag) {
    for (const auto& entry : schedules)
        if (entry && entry->tag == tag) return entry;
    return nullptr;
}

std::shared_ptr<ZaPi_Scheduler> ZaPi_SchedulerMgr::removeByTag(int32_t tag) {
    for (size_t i = 0; i < schedules.size(); ++i)
        if (schedules[i] && schedules[i]->tag == tag) return remove(static_cast<int>(i));
    return nullptr;
}

std::shared_ptr<ZaPi_Scheduler> ZaPi_SchedulerMgr::remove(int index) {
    if (index < 0 || index >= static_cast<int>(schedules.size())) return nullptr;
    auto removed = std::move(schedules[static_cast<size_t>(index)]);
    schedules[static_cast<size_t>(index)] = std::move(schedules.back());
    schedules.pop_back();
    return removed;
}

void ZaPi_SchedulerMgr::step(float dt) {
    size_t i = 0;
    while (i < schedules.size()) {
        std::shared_ptr<ZaPi_Scheduler> entry = schedules[i];
        if (!entry) {
            remove(static_cast<int>(i));
            continue;  // the slot now holds another entry
        }
        entry->tm += dt;
        if (entry->tm < entry->life) {
            ++i;
            continue;
        }
        // The action may add or remove entries; the entry is found again by identity afterwards.
        if (entry->func) entry->func(*entry);
        entry->tm -= entry->life;
        const bool last = entry->count == 1;
        if (entry->count != -1) --entry->count;
        if (i < schedules.size() && schedules[i] == entry) {
            if (last) {
                remove(static_cast<int>(i));
                continue;
            }
            ++i;
            continue;
        }
        // Moved or removed by its own action: removed where it now is when its runs are over, and slot i,
        // which now holds an entry not yet looked at, is looked at again.
        auto it = std::find(schedules.begin(), schedules.end(), entry);
        if (last && it != schedules.end()) remove(static_cast<int>(it - schedules.begin()));
    }
}

void ZaPi_SchedulerMgr::update() {
    step(world().time().deltaTime);
}
