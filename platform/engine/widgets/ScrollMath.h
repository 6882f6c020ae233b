#pragma once

namespace Engine::ScrollMath {

// How far content follows a finger that has pulled it `overStretch` past its end, in a view of
// `viewSize`: almost fully at first, never more than the view's size however far the pull.
float RubberDelta(float overStretch, float viewSize);

// A critically damped spring from `current` towards `target`, reaching it in about `smoothTime`
// seconds; `velocity` is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace Engine::ScrollMath
