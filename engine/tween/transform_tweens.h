#pragma once
// Tweens of an object's transform. Each binds the tween to the object: a destroyed object ends it.
// "Local" values are in the parent's space; the others in world space. Rotations are degrees about z.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/path_tweener.h"
#include "engine/tween/tween.h"

namespace eng {

enum class RotateMode {
    Shortest,   // the short way round, landing on the angle asked for (350 to 10 turns +20)
    Beyond360,  // straight to the end value, so 720 is two whole turns
};

Tween tweenMove(const ObjectHandle& target, Vec3 to, float duration);
Tween tweenMoveX(const ObjectHandle& target, float x, float duration);
Tween tweenMoveY(const ObjectHandle& target, float y, float duration);
Tween tweenLocalMove(const ObjectHandle& target, Vec3 to, float duration);
Tween tweenLocalMoveX(const ObjectHandle& target, float x, float duration);
Tween tweenLocalMoveY(const ObjectHandle& target, float y, float duration);
// Relative moves: the end is the start plus `by`.
Tween tweenMoveBy(const ObjectHandle& target, Vec3 by, float duration);
Tween tweenLocalMoveBy(const ObjectHandle& target, Vec3 by, float duration);
// Blend moves add `by` on top of every other move of the same object (a shake during a slide).
Tween tweenBlendMoveBy(const ObjectHandle& target, Vec3 by, float duration);
Tween tweenBlendLocalMoveBy(const ObjectHandle& target, Vec3 by, float duration);

// Anchored position of a rect object (UI); a plain object becomes a rect object.
Tween tweenAnchorPos(const ObjectHandle& target, Vec2 to, float duration);
Tween tweenAnchorPosX(const ObjectHandle& target, float x, float duration);
Tween tweenAnchorPosY(const ObjectHandle& target, float y, float duration);

// Local scale.
Tween tweenScale(const ObjectHandle& target, float uniform, float duration);
Tween tweenScale(const ObjectHandle& target, Vec3 to, float duration);
Tween tweenScaleX(const ObjectHandle& target, float x, float duration);
Tween tweenScaleY(const ObjectHandle& target, float y, float duration);
Tween tweenScaleBy(const ObjectHandle& target, Vec3 by, float duration);
Tween tweenBlendScaleBy(const ObjectHandle& target, Vec3 by, float duration);

// Z rotation.
Tween tweenRotate(const ObjectHandle& target, float degrees, float duration,
                  RotateMode mode = RotateMode::Shortest);
Tween tweenLocalRotate(const ObjectHandle& target, float degrees, float duration,
                       RotateMode mode = RotateMode::Shortest);
// Adds degrees to the local rotation (any amount, whole turns included).
Tween tweenRotateBy(const ObjectHandle& target, float degrees, float duration);
Tween tweenBlendRotateBy(const ObjectHandle& target, float degrees, float duration);

// Along a path from the current position through the points (world or local space). resolution: curve
// samples per segment of a Catmull-Rom path.
Tween tweenPath(const ObjectHandle& target, std::vector<Vec3> points, float duration,
                PathType type = PathType::Linear, int resolution = 10);
Tween tweenLocalPath(const ObjectHandle& target, std::vector<Vec3> points, float duration,
                     PathType type = PathType::Linear, int resolution = 10);

}  // namespace eng
