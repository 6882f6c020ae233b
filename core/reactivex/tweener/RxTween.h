#pragma once

#include "core/color/Color.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/tweener/Easings.h"
#include "core/reactivex/tweener/Vector3.h"

namespace Morvane::Reactivex::Tweener {

// Tweens as streams: one value per frame, in the end-of-frame phase after every per-frame
// update, ending with exactly the final value and then completion. Nothing is emitted at time
// 0; the first value is already one frame in. A frame longer than the whole tween (the app was
// paused) gives just the final value.
//
//   RxTween::Make(0.f, 1.f, 0.5f, Easings::QuadOut).Subscribe([&](float a) { group.SetAlpha(a); });
//   RxTween::Make(Vector3{1, 1, 1}, Vector3{1.2f, 1.2f, 1.2f}, 0.2f, Easings::Linear);
//
// The tween holds no state beyond its subscription; disposing the subscription stops it where it
// is. A duration of zero or less ends on the first frame with the final value.
class RxTween {
 public:
  static Observable<float> Make(float initialValue, float finalValue, float duration,
                                Easing easing = Easings::Linear);
  static Observable<Vector3> Make(Vector3 initialValue, Vector3 finalValue, float duration,
                                  Easing easing = Easings::Linear);
  static Observable<Utils::Color> Make(Utils::Color initialValue, Utils::Color finalValue,
                                       float duration, Easing easing = Easings::Linear);

  // initialValue + (finalValue - initialValue) * progress, per component. Progress 1 gives
  // finalValue itself, which the formula in floats can miss by a rounding step.
  static float ComputeValue(float initialValue, float finalValue, float progress);
  static Vector3 ComputeValue(Vector3 initialValue, Vector3 finalValue, float progress);
  static Utils::Color ComputeValue(Utils::Color initialValue, Utils::Color finalValue,
                                   float progress);

  // The eased progress of each frame of a tween of `duration`, before it is mapped to values.
  static Observable<float> Progress(float duration, Easing easing);
};

}  // namespace Morvane::Reactivex::Tweener
