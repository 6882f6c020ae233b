#pragma once

#include <initializer_list>
#include <vector>

namespace Morvane::Reactivex::Tweener {

// One key of a curve: its value at a time, and the slopes coming in and going out.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// A keyframed curve evaluated as a cubic Hermite spline between neighbouring keys, the shape
// animation tools draw: each segment leaves its first key with that key's out-tangent and
// reaches the next with its in-tangent. Before the first key and after the last the curve holds
// their values. Keys are kept in time order.
//
// The default curve is the identity on 0..1: (0, 0, in 0, out 1) and (1, 1, in 1, out 0).
class AnimationCurve {
 public:
  AnimationCurve();
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Linear() { return AnimationCurve(); }

  // The value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return keys_; }
  // The time of the last key (0 without keys).
  float Duration() const { return keys_.empty() ? 0 : keys_.back().time; }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace Morvane::Reactivex::Tweener
