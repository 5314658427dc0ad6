#pragma once
// Plays a skeleton's animations on numbered tracks and reports their progress. Pure timing: the
// state knows nothing of objects or drawing, so it can be stepped and tested on its own.
//
// Events, each delivered to the entry's own listeners first, then to the state's:
//   start     the entry begins playing (in the first update after it became current)
//   complete  a non-looping entry reached its end (once), or a looping one finished a lap (each lap)
//   end       the entry stopped being current: replaced, cleared, or followed by a queued entry
//   event     a named key of the animation was passed
// Start, complete and custom events are delivered during update(), in the frame they happen; end is
// delivered at once when a call replaces or clears an entry (inside update() when a queued entry
// takes over). An entry that has no animation (an unknown name, an empty skeleton) lasts no time: it
// completes in the next update, so a flow waiting for it never hangs. Higher tracks draw over lower
// ones for the parts they animate. Main thread only; listeners may call back into the state.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"

namespace eng {

class AnimationState;

class TrackEntry {
  public:
    using Listener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const std::string&)>;

    const std::string& animationName() const { return name_; }
    // Null when the name was unknown.
    const AnimationData* animation() const { return animation_; }
    int track() const { return track_; }
    bool loop() const { return loop_; }
    float duration() const { return animation_ ? animation_->duration : 0.0f; }
    // Seconds played; negative while a queued entry waits out its delay.
    double trackTime() const { return time_; }
    // Position inside the animation: wrapped for loops, held at the end otherwise.
    float animationTime() const;
    int completedLoops() const { return completed_; }
    bool hasStarted() const { return started_; }
    bool hasEnded() const { return ended_; }

    TrackEntry& onStart(Listener listener);
    TrackEntry& onComplete(Listener listener);
    TrackEntry& onEnd(Listener listener);
    TrackEntry& onEvent(EventListener listener);

  private:
    friend class AnimationState;

    std::string name_;
    const AnimationData* animation_ = nullptr;
    int track_ = 0;
    bool loop_ = false;
    float delay_ = 0;
    double queuedAt_ = 0;  // the predecessor's time when this entry was queued behind it
    double time_ = 0;
    int completed_ = 0;
    size_t nextEvent_ = 0;  // next named key of the current lap
    bool started_ = false;
    bool ended_ = false;
    std::vector<Listener> startListeners_, completeListeners_, endListeners_;
    std::vector<EventListener> eventListeners_;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
  public:
    static constexpr int kMaxTracks = 16;

    explicit AnimationState(SkeletonDataPtr data = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Replacing the data clears every track (ending their entries).
    void setData(SkeletonDataPtr data);
    const SkeletonData& data() const { return *data_; }
    const SkeletonDataPtr& dataPtr() const { return data_; }

    // Plays name on track from its start, ending the current entry and dropping any queued ones.
    // Tracks outside 0..kMaxTracks-1 are logged and clamped. Never null.
    TrackEntryPtr setAnimation(int track, std::string_view name, bool loop);
    // Queues name after the track's last entry: it starts `delay` seconds after that entry completes
    // (for a looping one, after the lap that was playing when queued, or its first lap). A negative
    // delay starts it that much earlier. On an empty track it starts after `delay` seconds. Never null.
    TrackEntryPtr addAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void clearTrack(int track);
    void clearTracks();

    // Null when the track is empty.
    TrackEntryPtr current(int track) const;
    // Empty when the track is empty.
    std::string currentAnimationName(int track) const;
    bool isPlaying() const;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0 ? scale : 0; }

    // Advances every track by dt × timeScale and delivers the events of this step.
    void update(float dt);
    // The pose of the current entries: setup pose, then each track in ascending order.
    void apply(std::vector<PartPose>& pose) const;

    // State-wide listeners; the id removes one.
    int addStartListener(TrackEntry::Listener listener);
    int addCompleteListener(TrackEntry::Listener listener);
    int addEndListener(TrackEntry::Listener listener);
    int addEventListener(TrackEntry::EventListener listener);
    void removeListener(int id);

  private:
    enum class EventType { Start, Complete, End, Custom };
    struct Pending {
        TrackEntryPtr entry;
        EventType type;
        std::string name;
    };
    struct Track {
        TrackEntryPtr current;
        std::vector<TrackEntryPtr> queue;
    };
    template <class L>
    struct ListenerSlot {
        int id;
        L call;
    };

    int checkedTrack(int track) const;
    TrackEntryPtr makeEntry(int track, std::string_view name, bool loop);
    void endEntry(const TrackEntryPtr& entry);
    void advance(const TrackEntryPtr& entry, double dt);
    double switchTime(const TrackEntry& previous, const TrackEntry& next) const;
    void post(const TrackEntryPtr& entry, EventType type, std::string name = {});
    void drain();

    SkeletonDataPtr data_;
    std::vector<Track> tracks_;
    float timeScale_ = 1;
    std::vector<Pending> pending_;
    bool draining_ = false;
    int lastListenerId_ = 0;
    std::vector<ListenerSlot<TrackEntry::Listener>> startListeners_, completeListeners_, endListeners_;
    std::vector<ListenerSlot<TrackEntry::EventListener>> eventListeners_;
};

}  // namespace eng
