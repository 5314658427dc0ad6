#pragma once
// A skeleton on an object: loads a skeleton file, plays its animations through an AnimationState and
// shows each part as a child object (named after the part) carrying an Image of the part's sprite.
// Registered as "SkeletalAnimation"; template fields: data, skin, animation,
// loop, timeScale, unscaledTime, color.
//
// The state advances in this component's update(), by scaled frame time unless unscaledTime is set,
// so completions arrive in the frame the duration runs out. Part objects are rebuilt whenever the data
// changes; game code may read them but should not add its own children under them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_state.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace eng {

class UiImage;

class SkeletalAnimation : public Component {
  public:
    // Read when the component wakes (templates set them first).
    std::string dataPath;          // resource path of the skeleton file, "common/skeletons/logo"
    std::string initialSkin;       // empty: the file's "default" skin, or each part's own sprite
    std::string initialAnimation;  // played on track 0 when it wakes; empty: none
    bool initialLoop = false;
    bool useUnscaledTime = false;
    Color color = Color::white();  // multiplies every part's colour

    // Loads a skeleton file (missing or malformed: logged, an empty skeleton whose animations complete
    // at once) and rebuilds the parts. Tracks are cleared; the skin is kept when the new data has it.
    void setDataPath(std::string path);
    void setData(SkeletonDataPtr data);
    const SkeletonData& data() const { return state_.data(); }

    AnimationState& state() { return state_; }
    const AnimationState& state() const { return state_; }
    TrackEntryPtr setAnimation(int track, std::string_view name, bool loop) {
        return state_.setAnimation(track, name, loop);
    }
    TrackEntryPtr addAnimation(int track, std::string_view name, bool loop, float delay = 0) {
        return state_.addAnimation(track, name, loop, delay);
    }
    void clearTracks() { state_.clearTracks(); }
    void clearTrack(int track) { state_.clearTrack(track); }
    // Puts every part in its setup pose now (running tracks pose them again on the next update).
    void setToSetupPose();
    // Poses the parts from the current tracks now, without advancing them: an animation set this frame then
    // shows its first pose in this frame's drawing rather than the setup pose.
    void showCurrentPose();
    // Back to a fresh start: tracks cleared, setup pose, the initial skin applied again.
    void initialize();

    float timeScale() const { return state_.timeScale(); }
    void setTimeScale(float scale) { state_.setTimeScale(scale); }
    std::string currentAnimationName(int track = 0) const { return state_.currentAnimationName(track); }
    // Position in the current animation of the track (0 when empty).
    float currentTime(int track = 0) const;

    // False (logged, skin unchanged) when the data has no such skin.
    bool setSkin(std::string_view skinName);
    const std::string& skin() const { return skin_; }
    // The sprite the part shows under the current skin: the skin's entry, else the "default" skin's,
    // else the part's own. Empty for a hidden part or an unknown name.
    std::string spriteOf(std::string_view partName) const;

    const std::vector<PartPose>& pose() const { return pose_; }
    // The object showing the part; null for an unknown part (or before the component woke).
    GameObject* partObject(std::string_view partName) const;

  protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

  private:
    void dropUnknownSkin();
    void rebuildParts();
    void removeParts();
    void showPose();
    void applySkin();

    AnimationState state_;
    std::string skin_;
    std::vector<PartPose> pose_;
    std::vector<Handle<GameObject>> partObjects_;  // index = part index
    std::vector<Handle<UiImage>> partImages_;
    bool awoken_ = false;
};

}  // namespace eng
