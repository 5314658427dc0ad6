/*
 * Builds tweens that read and write an object's position, anchored position, scale or rotation
 * through its transform. The public functions choose a getter and a setter for a helper:
 * propertyTween runs to an end value, blendTween takes an amount to add, and pathTween follows a
 * list of points. The helper wraps the pair in closures over the object's raw pointer, stores them
 * in a tweener and passes that to detail::startTween together with the target. That binding
 * matters, because the closures hold nothing that tracks the object's lifetime. The relative
 * variants reuse the absolute ones and change a setting on the fresh tween.
 */
#include "engine/tween/transform_tweens.h"

#include <cmath>

#include "engine/tween/tweeners.h"

namespace eng {
namespace {

// The raw pointer is safe: the core checks the bound target is alive before every read or write.
GameObject* objectOf(const ObjectHandle& target) {
    return target.get();
}

// The transform is not read here: get and set are copied into the closures and run only when the
// tweener calls them, so the start value is the one found at that time. The optional hook receives
// both ends by reference and may change them; by default it is empty.
template <class V, class Get, class Set>
Tween propertyTween(const ObjectHandle& target, V to, float duration, Get get, Set set,
                    typename detail::PropertyTweener<V>::EndsHook hook = {}) {
    GameObject* object = objectOf(target);
    auto tweener = std::make_unique<detail::PropertyTweener<V>>(
        [object, get] { return get(*object); }, [object, set](V v) { set(*object, v); }, to, std::move(hook));
    // Passing target here is what ties the captured raw pointer to the object's life. The overload
    // without a target would leave the closures unguarded.
    return detail::startTween(std::move(tweener), duration, target);
}

// Same wiring as propertyTween, but the value handed over is an amount to add, not an end value,
// so callers need no setRelative.
template <class V, class Get, class Set>
Tween blendTween(const ObjectHandle& target, V by, float duration, Get get, Set set) {
    GameObject* object = objectOf(target);
    auto tweener = std::make_unique<detail::BlendTweener<V>>([object, get] { return get(*object); },
                                                             [object, set](V v) { set(*object, v); }, by);
    return detail::startTween(std::move(tweener), duration, target);
}

// These four accessors are named functions, not lambdas, so that axisMove can take them as
// template arguments as well as propertyTween taking them as plain callables.
Vec3 worldPos(GameObject& o) {
    return o.transform().position();
}
void setWorldPos(GameObject& o, Vec3 v) {
    o.transform().setPosition(v);
}
Vec3 localPos(GameObject& o) {
    return o.transform().localPosition();
}
void setLocalPos(GameObject& o, Vec3 v) {
    o.transform().setLocalPosition(v);
}

// One axis (0 = x, 1 = y) of a position read and written through Get and Set; the other axes stay.
template <Vec3 (*Get)(GameObject&), void (*Set)(GameObject&, Vec3)>
Tween axisMove(const ObjectHandle& target, int axis, float value, float duration) {
    return propertyTween<float>(
        target, value, duration, [axis](GameObject& o) { return axis == 0 ? Get(o).x : Get(o).y; },
        [axis](GameObject& o, float v) {
            // The whole position is read again at each write and only one component replaced. An x
            // tween and a y tween can therefore run on the same object together; a position
            // remembered from the start would undo the other one's progress.
            Vec3 p = Get(o);
            (axis == 0 ? p.x : p.y) = v;
            Set(o, p);
        });
}

// Shortest way: the start moves by whole turns to within half a turn of the end, so the tween lands on
// exactly the angle asked for (the jump at the start is a whole number of turns and does not show).
void shortestTurn(float& from, float& to) {
    // std::remainder gives the signed difference nearest to zero, within -180 to 180. From 350 to
    // 10 the difference is -340, the remainder is 20 and the start becomes -10, so the turn is
    // +20. Only the start changes.
    from = to - std::remainder(to - from, 360.0f);
}

Tween rotateTween(const ObjectHandle& target, float degrees, float duration, RotateMode mode, bool world) {
    // Beyond360 gets an empty hook, which leaves both ends as given; a turn from 0 to 720 keeps
    // its two whole turns.
    auto hook = mode == RotateMode::Shortest ? detail::PropertyTweener<float>::EndsHook(shortestTurn)
                                             : detail::PropertyTweener<float>::EndsHook{};
    if (world) {
        return propertyTween<float>(
            target, degrees, duration, [](GameObject& o) { return o.transform().rotation(); },
            [](GameObject& o, float v) { o.transform().setRotation(v); }, hook);
    }
    return propertyTween<float>(
        target, degrees, duration, [](GameObject& o) { return o.transform().localRotation(); },
        [](GameObject& o, float v) { o.transform().setLocalRotation(v); }, hook);
}

Tween pathTween(const ObjectHandle& target, std::vector<Vec3> points, float duration, PathType type,
                int resolution, bool world) {
    GameObject* object = objectOf(target);
    // The world flag is captured by value and picks the space on each call. Getter and setter must
    // test the same flag, or the path would start from a position in one space and be written in
    // the other.
    std::function<Vec3()> get = [object, world] { return world ? worldPos(*object) : localPos(*object); };
    std::function<void(Vec3)> set = [object, world](Vec3 v) {
        world ? setWorldPos(*object, v) : setLocalPos(*object, v);
    };
    auto tweener = std::make_unique<detail::PathTweener>(std::move(get), std::move(set), std::move(points),
                                                         type, resolution);
    return detail::startTween(std::move(tweener), duration, target);
}

}  // namespace

Tween tweenMove(const ObjectHandle& target, Vec3 to, float duration) {
    return propertyTween<Vec3>(target, to, duration, worldPos, setWorldPos);
}
Tween tweenMoveX(const ObjectHandle& target, float x, float duration) {
    return axisMove<worldPos, setWorldPos>(target, 0, x, duration);
}
Tween tweenMoveY(const ObjectHandle& target, float y, float duration) {
    return axisMove<worldPos, setWorldPos>(target, 1, y, duration);
}
Tween tweenLocalMove(const ObjectHandle& target, Vec3 to, float duration) {
    return propertyTween<Vec3>(target, to, duration, localPos, setLocalPos);
}
Tween tweenLocalMoveX(const ObjectHandle& target, float x, float duration) {
    return axisMove<localPos, setLocalPos>(target, 0, x, duration);
}
Tween tweenLocalMoveY(const ObjectHandle& target, float y, float duration) {
    return axisMove<localPos, setLocalPos>(target, 1, y, duration);
}
Tween tweenMoveBy(const ObjectHandle& target, Vec3 by, float duration) {
    // The absolute tween is built first, then its end is marked as an offset: from x = 10, a `by`
    // of 5 ends at 15. This has to happen before the tween starts, since setRelative is refused
    // afterwards. The returned handle is a copy that shares the same core.
    return tweenMove(target, by, duration).setRelative();
}
Tween tweenLocalMoveBy(const ObjectHandle& target, Vec3 by, float duration) {
    return tweenLocalMove(target, by, duration).setRelative();
}
Tween tweenBlendMoveBy(const ObjectHandle& target, Vec3 by, float duration) {
    // No setRelative here: `by` is already an amount for the blend tweener.
    return blendTween<Vec3>(target, by, duration, worldPos, setWorldPos);
}
Tween tweenBlendLocalMoveBy(const ObjectHandle& target, Vec3 by, float duration) {
    return blendTween<Vec3>(target, by, duration, localPos, setLocalPos);
}

Tween tweenAnchorPos(const ObjectHandle& target, Vec2 to, float duration) {
    return propertyTween<Vec2>(
        target, to, duration, [](GameObject& o) { return o.transform().anchoredPosition(); },
        [](GameObject& o, Vec2 v) { o.transform().setAnchoredPosition(v); });
}
Tween tweenAnchorPosX(const ObjectHandle& target, float x, float duration) {
    return propertyTween<float>(
        target, x, duration, [](GameObject& o) { return o.transform().anchoredPosition().x; },
        [](GameObject& o, float v) {
            // y is read at the moment of writing, so a tween of the other anchored axis keeps its
            // effect.
            o.transform().setAnchoredPosition({v, o.transform().anchoredPosition().y});
        });
}
Tween tweenAnchorPosY(const ObjectHandle& target, float y, float duration) {
    return propertyTween<float>(
        target, y, duration, [](GameObject& o) { return o.transform().anchoredPosition().y; },
        [](GameObject& o, float v) {
            o.transform().setAnchoredPosition({o.transform().anchoredPosition().x, v});
        });
}

Tween tweenScale(const ObjectHandle& target, float uniform, float duration) {
    // All three axes get the value, z included: 1.2 becomes {1.2, 1.2, 1.2}.
    return tweenScale(target, Vec3{uniform, uniform, uniform}, duration);
}
Tween tweenScale(const ObjectHandle& target, Vec3 to, float duration) {
    return propertyTween<Vec3>(
        target, to, duration, [](GameObject& o) { return o.transform().localScale(); },
        [](GameObject& o, Vec3 v) { o.transform().setLocalScale(v); });
}
Tween tweenScaleX(const ObjectHandle& target, float x, float duration) {
    return propertyTween<float>(
        target, x, duration, [](GameObject& o) { return o.transform().localScale().x; },
        [](GameObject& o, float v) {
            // Reading the current scale for each write keeps changes made to y and z while this
            // tween runs.
            Vec3 s = o.transform().localScale();
            o.transform().setLocalScale({v, s.y, s.z});
        });
}
Tween tweenScaleY(const ObjectHandle& target, float y, float duration) {
    return propertyTween<float>(
        target, y, duration, [](GameObject& o) { return o.transform().localScale().y; },
        [](GameObject& o, float v) {
            Vec3 s = o.transform().localScale();
            o.transform().setLocalScale({s.x, v, s.z});
        });
}
Tween tweenScaleBy(const ObjectHandle& target, Vec3 by, float duration) {
    // The amount is added, not multiplied: a scale of 2 with a `by` of 0.5 ends at 2.5, not 3.
    return tweenScale(target, by, duration).setRelative();
}
Tween tweenBlendScaleBy(const ObjectHandle& target, Vec3 by, float duration) {
    return blendTween<Vec3>(
        target, by, duration, [](GameObject& o) { return o.transform().localScale(); },
        [](GameObject& o, Vec3 v) { o.transform().setLocalScale(v); });
}

Tween tweenRotate(const ObjectHandle& target, float degrees, float duration, RotateMode mode) {
    return rotateTween(target, degrees, duration, mode, true);
}
Tween tweenLocalRotate(const ObjectHandle& target, float degrees, float duration, RotateMode mode) {
    return rotateTween(target, degrees, duration, mode, false);
}
Tween tweenRotateBy(const ObjectHandle& target, float degrees, float duration) {
    // Beyond360 is needed to keep whole turns. Given the ends 0 and 360, shortestTurn would move
    // the start to 360 and leave no motion at all.
    return rotateTween(target, degrees, duration, RotateMode::Beyond360, false).setRelative();
}
Tween tweenBlendRotateBy(const ObjectHandle& target, float degrees, float duration) {
    // There is no shortest-way hook on this route, so the amount of degrees is passed on as given.
    return blendTween<float>(
        target, degrees, duration, [](GameObject& o) { return o.transform().localRotation(); },
        [](GameObject& o, float v) { o.transform().setLocalRotation(v); });
}

Tween tweenPath(const ObjectHandle& target, std::vector<Vec3> points, float duration, PathType type,
                int resolution) {
    // The points are taken by value and moved along, so a caller's own vector stays unchanged
    // unless it was moved in.
    return pathTween(target, std::move(points), duration, type, resolution, true);
}
Tween tweenLocalPath(const ObjectHandle& target, std::vector<Vec3> points, float duration, PathType type,
                     int resolution) {
    return pathTween(target, std::move(points), duration, type, resolution, false);
}

}  // namespace eng
