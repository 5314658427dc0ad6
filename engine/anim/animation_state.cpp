/*
 * Moves animation entries along their tracks, turns the passing time into events and hands these
 * out once the tracks are settled. Replacing, clearing and updating only post to one shared
 * pending list, and drain() then runs the listeners, so a listener never runs halfway through a
 * change. Within update(), advance() moves the current entry and posts what it passed, and
 * switchTime() tells when the next queued one takes over. apply() changes no track; it reads the
 * times reached so far into a pose.
 */
#include "engine/anim/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace eng {

namespace {
// Frame steps of 1/60 s add up with rounding error; an end this close counts as reached.
constexpr double kEndTolerance = 1e-5;
// A step this many laps long is a stall, not play: the rest of its laps are skipped.
constexpr int kMaxLapsPerStep = 64;
}  // namespace

// With a length of 2 s, a time of 5 gives 1 for a looping entry and 2 for one that does not loop.
// A time still negative from a delay gives 0.
float TrackEntry::animationTime() const {
    if (time_ <= 0) return 0;
    float length = duration();
    if (length <= 0) return 0;
    if (!loop_) return static_cast<float>(std::min<double>(time_, length));
    return static_cast<float>(std::fmod(time_, static_cast<double>(length)));
}

TrackEntry& TrackEntry::onStart(Listener listener) {
    startListeners_.push_back(std::move(listener));
    return *this;
}
TrackEntry& TrackEntry::onComplete(Listener listener) {
    completeListeners_.push_back(std::move(listener));
    return *this;
}
TrackEntry& TrackEntry::onEnd(Listener listener) {
    endListeners_.push_back(std::move(listener));
    return *this;
}
TrackEntry& TrackEntry::onEvent(EventListener listener) {
    eventListeners_.push_back(std::move(listener));
    return *this;
}

// An empty skeleton takes the place of null, so the other methods can use data_ without a check.
AnimationState::AnimationState(SkeletonDataPtr data)
    : data_(data ? std::move(data) : std::make_shared<const SkeletonData>()) {}

void AnimationState::setData(SkeletonDataPtr data) {
    // Entries point into the skeleton data without keeping it alive, so the tracks are emptied
    // before the old data is let go.
    clearTracks();
    data_ = data ? std::move(data) : std::make_shared<const SkeletonData>();
}

int AnimationState::checkedTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return track;
    logWarn("animation ", data_->name, ": track ", track, " is outside 0..", kMaxTracks - 1, "; clamped");
    return std::clamp(track, 0, kMaxTracks - 1);
}

TrackEntryPtr AnimationState::makeEntry(int track, std::string_view name, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->name_ = std::string(name);
    entry->animation_ = data_->findAnimation(name);
    entry->track_ = track;
    entry->loop_ = loop;
    if (!entry->animation_)
        logWarn("animation ", data_->name, ": no animation \"", name, "\"; it completes at once");
    // Grown here so that callers can index the track right away. Growing may move the Track
    // objects, so a reference to one must be taken after this call, not before.
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(static_cast<size_t>(track) + 1);
    return entry;
}

TrackEntryPtr AnimationState::setAnimation(int track, std::string_view name, bool loop) {
    track = checkedTrack(track);
    auto entry = makeEntry(track, name, loop);
    Track& slot = tracks_[static_cast<size_t>(track)];
    slot.queue.clear();
    if (slot.current) endEntry(slot.current);
    // The new entry is in place before drain(), so an End listener that asks for the current entry
    // already finds it.
    slot.current = entry;
    drain();
    return entry;
}

TrackEntryPtr AnimationState::addAnimation(int track, std::string_view name, bool loop, float delay) {
    track = checkedTrack(track);
    auto entry = makeEntry(track, name, loop);
    entry->delay_ = std::isfinite(delay) ? delay : 0.0f;
    Track& slot = tracks_[static_cast<size_t>(track)];
    if (!slot.current) {
        // A negative time makes the entry count up to its own start: a delay of 0.5 begins at
        // -0.5. A negative delay is treated as 0, as there is nothing to overlap.
        entry->time_ = -std::max(0.0f, entry->delay_);
        slot.current = entry;
        return entry;
    }
    // Fixes which lap of a looping predecessor to wait for. A predecessor that is itself still
    // queued has not begun, so its time counts as 0.
    entry->queuedAt_ = slot.queue.empty() ? slot.current->time_ : 0.0;
    slot.queue.push_back(entry);
    return entry;
}

void AnimationState::clearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return;
    Track& slot = tracks_[static_cast<size_t>(track)];
    slot.queue.clear();
    // Moving the pointer out leaves the track empty before any End listener runs.
    if (auto current = std::move(slot.current)) endEntry(current);
    drain();
}

void AnimationState::clearTracks() {
    for (size_t track = 0; track < tracks_.size(); ++track) {
        Track& slot = tracks_[track];
        slot.queue.clear();
        if (auto current = std::move(slot.current)) endEntry(current);
    }
    drain();
}

TrackEntryPtr AnimationState::current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)].current;
}

std::string AnimationState::currentAnimationName(int track) const {
    auto entry = current(track);
    return entry ? entry->name_ : std::string();
}

bool AnimationState::isPlaying() const {
    return std::any_of(tracks_.begin(), tracks_.end(), [](const Track& t) { return t.current != nullptr; });
}

void AnimationState::endEntry(const TrackEntryPtr& entry) {
    // Keeps End to one per entry, whichever path stops it.
    if (entry->ended_) return;
    entry->ended_ = true;
    post(entry, EventType::End);
}

double AnimationState::switchTime(const TrackEntry& previous, const TrackEntry& next) const {
    double length = previous.duration();
    double at = length;
    if (previous.loop_ && length > 0) {
        // For a 2 s loop and an entry queued at 3 s, 3 / 2 rounds up to 2 laps, so the switch
        // comes at 4 s, or at 3.5 s with a delay of -0.5. The tolerance keeps a time a hair past a
        // lap's end from costing one more lap.
        double laps = std::max(1.0, std::ceil(next.queuedAt_ / length - kEndTolerance));
        at = laps * length;
    }
    return std::max(0.0, at + next.delay_);
}

void AnimationState::advance(const TrackEntryPtr& entry, double dt) {
    entry->time_ += dt;
    if (entry->time_ < 0) return;
    double length = entry->duration();
    if (length <= 0) {
        // Laps of no length cannot be counted, so even a looping entry completes just once here.
        if (entry->completed_ == 0) {
            entry->completed_ = 1;
            post(entry, EventType::Complete);
        }
        return;
    }
    const auto& keys = entry->animation_->events;
    // Walk lap by lap so named keys and completions arrive in play order.
    for (int step = 0; step < kMaxLapsPerStep; ++step) {
        // A finished entry posts nothing more, but its time has still grown above; a queued entry
        // with a positive delay needs that to reach its switch time.
        if (!entry->loop_ && entry->completed_ > 0) return;
        double lapStart = entry->completed_ * length;
        // Key times count from the start of a lap: in a 2 s loop a key at 0.5 is posted at 0.5,
        // 2.5 and 4.5. The walk stops at the first key not yet due, so it relies on keys sorted by
        // time, and a key beyond the length is not posted.
        while (entry->nextEvent_ < keys.size() &&
               lapStart + keys[entry->nextEvent_].time <= entry->time_ + kEndTolerance &&
               keys[entry->nextEvent_].time <= length) {
            post(entry, EventType::Custom, keys[entry->nextEvent_].name);
            ++entry->nextEvent_;
        }
        if (entry->time_ + kEndTolerance < lapStart + length) return;
        entry->completed_ += 1;
        entry->nextEvent_ = 0;
        post(entry, EventType::Complete);
    }
    // Gets here only after 64 laps in one step. A 0.125 s loop stepped by 10 s from its start
    // posts 64 completions, then the count jumps to 80 so that the next step begins in the right
    // lap.
    entry->completed_ = static_cast<int>(entry->time_ / length);
}

void AnimationState::update(float dt) {
    // A negative or non-finite step counts as 0, so time does not run backwards, yet Start events
    // and zero-length completions still go out.
    if (!std::isfinite(dt) || dt < 0) dt = 0;
    double step = static_cast<double>(dt) * timeScale_;
    for (size_t index = 0; index < tracks_.size(); ++index) {
        TrackEntryPtr entry = tracks_[index].current;
        if (!entry) continue;
        if (!entry->started_) {
            entry->started_ = true;
            post(entry, EventType::Start);
        }
        advance(entry, step);
        // A queued entry takes over at its switch time; time past it carries into the new entry so
        // chained durations add up exactly.
        while (!tracks_[index].queue.empty() && tracks_[index].current == entry) {
            TrackEntryPtr next = tracks_[index].queue.front();
            double at = switchTime(*entry, *next);
            if (entry->time_ + kEndTolerance < at) break;
            tracks_[index].queue.erase(tracks_[index].queue.begin());
            double carried = std::max(0.0, entry->time_ - at);
            endEntry(entry);
            tracks_[index].current = next;
            next->started_ = true;
            post(next, EventType::Start);
            // The new entry may use up its own length within the carried time, so the loop tests
            // the queue again and several short entries can pass in one update.
            advance(next, carried);
            entry = next;
        }
    }
    drain();
}

void AnimationState::apply(std::vector<PartPose>& pose) const {
    pose = data_->setupPose();
    for (const auto& track : tracks_) {
        const auto& entry = track.current;
        // An entry waiting out its delay adds nothing, so the setup pose and the lower tracks show
        // through.
        if (!entry || !entry->animation_ || entry->time_ < 0) continue;
        applyAnimation(*data_, *entry->animation_, entry->animationTime(), pose);
    }
}

int AnimationState::addStartListener(TrackEntry::Listener listener) {
    // The four lists share one id counter, so removeListener() can search them all without being
    // told the kind.
    startListeners_.push_back({++lastListenerId_, std::move(listener)});
    return lastListenerId_;
}
int AnimationState::addCompleteListener(TrackEntry::Listener listener) {
    completeListeners_.push_back({++lastListenerId_, std::move(listener)});
    return lastListenerId_;
}
int AnimationState::addEndListener(TrackEntry::Listener listener) {
    endListeners_.push_back({++lastListenerId_, std::move(listener)});
    return lastListenerId_;
}
int AnimationState::addEventListener(TrackEntry::EventListener listener) {
    eventListeners_.push_back({++lastListenerId_, std::move(listener)});
    return lastListenerId_;
}

void AnimationState::removeListener(int id) {
    auto drop = [id](auto& list) { std::erase_if(list, [id](const auto& slot) { return slot.id == id; }); };
    drop(startListeners_);
    drop(completeListeners_);
    drop(endListeners_);
    drop(eventListeners_);
}

void AnimationState::post(const TrackEntryPtr& entry, EventType type, std::string name) {
    pending_.push_back({entry, type, std::move(name)});
}

void AnimationState::drain() {
    // Listeners may set animations, which posts more events; the outer drain delivers them in order.
    if (draining_) return;
    draining_ = true;
    // Goes by index and reads the size anew each time, because listeners may append events during
    // the loop.
    for (size_t i = 0; i < pending_.size(); ++i) {
        // A copy, since an append can move the list's storage; it also keeps the entry alive while
        // its listeners run.
        Pending event = pending_[i];
        TrackEntry& entry = *event.entry;
        auto deliver = [&entry](const auto& own, const auto& shared) {
            // Each list is copied just before its calls, so a listener may add or remove others
            // without upsetting the loop.
            auto ownCopy = own;
            for (const auto& call : ownCopy) call(entry);
            auto sharedCopy = shared;
            for (const auto& slot : sharedCopy) slot.call(entry);
        };
        switch (event.type) {
            case EventType::Start:
                deliver(entry.startListeners_, startListeners_);
                break;
            case EventType::Complete:
                deliver(entry.completeListeners_, completeListeners_);
                break;
            case EventType::End:
                deliver(entry.endListeners_, endListeners_);
                break;
            case EventType::Custom: {
                auto ownCopy = entry.eventListeners_;
                for (const auto& call : ownCopy) call(entry, event.name);
                auto sharedCopy = eventListeners_;
                for (const auto& slot : sharedCopy) slot.call(entry, event.name);
                break;
            }
        }
    }
    pending_.clear();
    draining_ = false;
}

}  // namespace eng
