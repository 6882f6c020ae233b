#pragma once

#include <functional>

#include "core/reactivex/tweener/Vector3.h"

namespace Morvane::Reactivex::Tweener {

// An easing maps normalised time (0 at the start, 1 at the end) to progress.
using Easing = std::function<float(float)>;

// The easing functions and the helpers that apply them. Every easing maps 0 to 0 and 1 to 1
// except the exponential ones, which start at 2^-10 (ExpoIn) or end at 1 - 2^-10 (ExpoOut) by
// their formula; their in-out form carries the same small offsets.
//
//   float y = Easings::FromTo(0, 100, 0.5f, Easings::QuadOut);   // 75
//   RxTween::Make(0.f, 1.f, 0.3f, Easings::CubicInOut);
class Easings {
 public:
  // (b - a) * easing(t clamped to 0..1) + a.
  static float FromTo(float a, float b, float t, const Easing& easing);
  static Vector3 FromTo(Vector3 a, Vector3 b, float t, const Easing& easing);
  static Quaternion FromTo(Quaternion a, Quaternion b, float t, const Easing& easing);
  // easing(t clamped to 0..1) * d + a.
  static float FromDist(float a, float d, float t, const Easing& easing);
  static Vector3 FromDist(Vector3 a, Vector3 d, float t, const Easing& easing);
  static Quaternion FromDist(Quaternion a, Quaternion d, float t, const Easing& easing);

  // easeIn carries 0..fmid over 0..tmid, easeOut carries fmid..1 over tmid..1.
  static float InOut(float t, const Easing& easeIn, const Easing& easeOut);
  static float InOut(float tmid, float fmid, float t, const Easing& easeIn, const Easing& easeOut);

  static float Linear(float t);
  static float QuadIn(float t);
  static float QuadOut(float t);
  static float QuadInOut(float t);
  static float CubicIn(float t);
  static float CubicOut(float t);
  static float CubicInOut(float t);
  static float QuartIn(float t);
  static float QuartOut(float t);
  static float QuartInOut(float t);
  static float QuintIn(float t);
  static float QuintOut(float t);
  static float QuintInOut(float t);
  static float SineIn(float t);
  static float SineOut(float t);
  static float SineInOut(float t);
  static float ExpoIn(float t);
  static float ExpoOut(float t);
  static float ExpoInOut(float t);
  static float CircIn(float t);
  static float CircOut(float t);
  static float CircInOut(float t);

  static constexpr float kPi = 3.1415927f;
};

}  // namespace Morvane::Reactivex::Tweener
