#pragma once
// What one skeleton file describes: parts (a sprite in a box, placed relative to its parent part),
// skins (which sprite each part shows) and named animations (key-framed part offsets over a duration).
//
// File form (JSON):
//   {
//     "parts": [{"name": "body", "parent": "", "sprite": "panel", "size": [200, 100],
//                "position": [0, 0], "scale": 1 | [sx, sy], "rotation": 0, "alpha": 1,
//                "color": "#FFFFFF"}],
//     "skins": {"default": {"body": "panel"}, "gold": {"body": "coin", "hat": ""}},
//     "animations": {
//       "pop": {"duration": 0.5,
//               "parts": {"body": {"move":   [{"time": 0, "value": [0, 0], "curve": "ease"}, ...],
//                                  "scale":  [{"time": 0, "value": 0.5}, ...],
//                                  "rotate": [{"time": 0, "value": 0}, ...],
//                                  "alpha":  [{"time": 0, "value": 0, "curve": "step"}, ...]}},
//               "events": [{"time": 0.25, "name": "hit"}]}
//     }
//   }
// Parts are listed parents first (a parent named later is an error); draw order is list order.
// "move" and "rotate" add to the setup pose, "scale" and "alpha" multiply it. Curves: linear (default),
// step, ease, easeIn, easeOut. A missing duration is the last key's time.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/keyframes.h"
#include "engine/core/math.h"

namespace eng {

class Resources;

struct PartPose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, counter-clockwise
    float alpha = 1;
};

struct PartData {
    std::string name;
    int parent = -1;  // index into SkeletonData::parts
    std::string sprite;
    Vec2 size{100, 100};
    Color color = Color::white();
    PartPose setup;
};

struct PartTimeline {
    int part = -1;
    KeyTrack<Vec2> move;
    KeyTrack<Vec2> scale;
    KeyTrack<float> rotate;
    KeyTrack<float> alpha;
};

struct AnimationEventKey {
    float time = 0;
    std::string name;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<PartTimeline> timelines;
    std::vector<AnimationEventKey> events;  // sorted by time
};

// Part name -> sprite name; an empty sprite hides the part.
using SkinData = std::unordered_map<std::string, std::string>;

struct SkeletonData {
    std::string name;
    std::vector<PartData> parts;
    std::unordered_map<std::string, SkinData> skins;
    std::unordered_map<std::string, AnimationData> animations;

    int findPart(std::string_view partName) const;
    const AnimationData* findAnimation(std::string_view animationName) const;
    const SkinData* findSkin(std::string_view skinName) const;
    std::vector<PartPose> setupPose() const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// Never throws. A document that is not an object, or a broken part list, gives an empty skeleton and an
// error line; a bad animation, skin or key is skipped with a warning and the rest is kept.
SkeletonData parseSkeletonData(const nlohmann::json& document, std::string_view name);
// From a resource path ("common/skeletons/logo"). Missing or malformed: an empty skeleton (logged).
SkeletonDataPtr loadSkeletonData(const Resources& resources, std::string_view path);

// Writes the animation's values at `time` over `pose` (which starts as the setup pose).
void applyAnimation(const SkeletonData& skeleton, const AnimationData& animation, float time,
                    std::vector<PartPose>& pose);

}  // namespace eng
