#pragma once
// The motion rules of a scroll view, kept free of objects so they can be checked on their own.
namespace eng {

// How far content dragged overStretch past its edge is shown to move: less and less the further it goes,
// never more than viewSize.
float rubberDelta(float overStretch, float viewSize);

// Critically damped spring from current toward target over about smoothTime seconds; velocity carries
// between calls. Never overshoots the target.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace eng
