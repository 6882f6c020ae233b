/*
 * Computes easing curves and applies them between two values. The FromTo and FromDist helpers
 * clamp time to 0..1, ease it and scale the result, working component by component for vectors and
 * quaternions. The in-out curves are joined from an in and an out curve by InOut, which itself
 * goes through FromTo. The plain curves do not clamp their argument.
 */
#include "core/reactivex/tweener/Easings.h"

#include <algorithm>
#include <cmath>

namespace Morvane::Reactivex::Tweener {

namespace {
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
}  // namespace

float Easings::FromTo(float a, float b, float t, const Easing& easing) {
  return (b - a) * easing(Clamp01(t)) + a;
}

Vector3 Easings::FromTo(Vector3 a, Vector3 b, float t, const Easing& easing) {
  return {FromTo(a.x, b.x, t, easing), FromTo(a.y, b.y, t, easing), FromTo(a.z, b.z, t, easing)};
}

Quaternion Easings::FromTo(Quaternion a, Quaternion b, float t, const Easing& easing) {
  return {FromTo(a.x, b.x, t, easing), FromTo(a.y, b.y, t, easing), FromTo(a.z, b.z, t, easing),
          FromTo(a.w, b.w, t, easing)};
}

// d is a distance, not an end value: at t = 1 with Linear, FromDist(10, 5) gives 15 where
// FromTo(10, 5) gives 5.
float Easings::FromDist(float a, float d, float t, const Easing& easing) {
  return easing(Clamp01(t)) * d + a;
}

Vector3 Easings::FromDist(Vector3 a, Vector3 d, float t, const Easing& easing) {
  return {FromDist(a.x, d.x, t, easing), FromDist(a.y, d.y, t, easing),
          FromDist(a.z, d.z, t, easing)};
}

Quaternion Easings::FromDist(Quaternion a, Quaternion d, float t, const Easing& easing) {
  return {FromDist(a.x, d.x, t, easing), FromDist(a.y, d.y, t, easing),
          FromDist(a.z, d.z, t, easing), FromDist(a.w, d.w, t, easing)};
}

float Easings::InOut(float t, const Easing& easeIn, const Easing& easeOut) {
  return InOut(0.5f, 0.5f, t, easeIn, easeOut);
}

// Each half rescales t to its own 0..1. QuadInOut(0.25) eases 0.5 to 0.25 and scales it to 0.125;
// QuadInOut(0.75) eases 0.5 to 0.75 and gives 0.5 + 0.5 * 0.75 = 0.875.
float Easings::InOut(float tmid, float fmid, float t, const Easing& easeIn, const Easing& easeOut) {
  if (t < tmid) return FromTo(0, fmid, t / tmid, easeIn);
  return FromTo(fmid, 1, (t - tmid) / (1 - tmid), easeOut);
}

float Easings::Linear(float t) { return t; }
float Easings::QuadIn(float t) { return t * t; }
float Easings::QuadOut(float t) { return -(t - 2) * t; }
float Easings::QuadInOut(float t) { return InOut(t, QuadIn, QuadOut); }
float Easings::CubicIn(float t) { return t * t * t; }
// CubicIn turned about the centre: t = 0.5 gives u = -0.5 and -0.125 + 1 = 0.875.
float Easings::CubicOut(float t) {
  float u = t - 1;
  return u * u * u + 1;
}
float Easings::CubicInOut(float t) { return InOut(t, CubicIn, CubicOut); }
float Easings::QuartIn(float t) { return t * t * t * t; }
float Easings::QuartOut(float t) {
  float u = t - 1;
  // An even power loses the sign of u, so it is negated here, unlike in CubicOut and QuintOut.
  return -(u * u * u * u - 1);
}
float Easings::QuartInOut(float t) { return InOut(t, QuartIn, QuartOut); }
float Easings::QuintIn(float t) { return t * t * t * t * t; }
float Easings::QuintOut(float t) {
  float u = t - 1;
  return u * u * u * u * u + 1;
}
float Easings::QuintInOut(float t) { return InOut(t, QuintIn, QuintOut); }
float Easings::SineIn(float t) { return 1 - std::cos(t * 1.5707964f); }
float Easings::SineOut(float t) { return std::sin(t * kPi * 0.5f); }
float Easings::SineInOut(float t) { return InOut(t, SineIn, SineOut); }
float Easings::ExpoIn(float t) { return std::pow(2.0f, (t - 1) * 10); }
float Easings::ExpoOut(float t) { return 1 - std::pow(2.0f, -10 * t); }
float Easings::ExpoInOut(float t) { return InOut(t, ExpoIn, ExpoOut); }
// t must stay within -1..1, or the square root gets a negative argument and returns NaN.
float Easings::CircIn(float t) { return 1 - std::sqrt(1 - t * t); }
float Easings::CircOut(float t) {
  float u = t - 1;
  return std::sqrt(1 - u * u);
}
float Easings::CircInOut(float t) { return InOut(t, CircIn, CircOut); }

}  // namespace Morvane::Reactivex::Tweener
