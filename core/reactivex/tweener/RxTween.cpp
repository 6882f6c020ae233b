#include "core/reactivex/tweener/RxTween.h"

#include <memory>

#include "core/reactivex/MainThread.h"

namespace Morvane::Reactivex::Tweener {

Observable<float> RxTween::Progress(float duration, Easing easing) {
  return Observable<float>([duration, easing](const Observer<float>& down) {
    auto elapsed = std::make_shared<double>(0);
    return MainThread::AddEndOfFrame([down, elapsed, duration, easing] {
      *elapsed += MainThread::DeltaTime();
      // Within a frame-time tolerance of the end counts as the end, so a 1 s tween at 30 frames
      // a second takes 30 frames, not a 31st for a rounding residue.
      if (duration > 0 && *elapsed < duration - MainThread::kTimeEpsilon) {
        down.OnNext(easing(static_cast<float>(*elapsed / duration)));
        return;
      }
      // The last step is the whole duration: progress 1, not elapsed / duration, which a long
      // frame would carry past the end (and a zero duration would make 0 / 0).
      down.OnNext(easing(1.0f));
      down.OnCompleted();
    });
  });
}

Observable<float> RxTween::Make(float initialValue, float finalValue, float duration,
                                Easing easing) {
  return Progress(duration, std::move(easing)).Map([initialValue, finalValue](float progress) {
    return ComputeValue(initialValue, finalValue, progress);
  });
}

Observable<Vector3> RxTween::Make(Vector3 initialValue, Vector3 finalValue, float duration,
                                  Easing easing) {
  return Progress(duration, std::move(easing)).Map([initialValue, finalValue](float progress) {
    return ComputeValue(initialValue, finalValue, progress);
  });
}

Observable<Utils::Color> RxTween::Make(Utils::Color initialValue, Utils::Color finalValue,
                                       float duration, Easing easing) {
  return Progress(duration, std::move(easing)).Map([initialValue, finalValue](float progress) {
    return ComputeValue(initialValue, finalValue, progress);
  });
}

float RxTween::ComputeValue(float initialValue, float finalValue, float progress) {
  if (progress == 1.0f) return finalValue;
  return initialValue + (finalValue - initialValue) * progress;
}

Vector3 RxTween::ComputeValue(Vector3 initialValue, Vector3 finalValue, float progress) {
  return {ComputeValue(initialValue.x, finalValue.x, progress),
          ComputeValue(initialValue.y, finalValue.y, progress),
          ComputeValue(initialValue.z, finalValue.z, progress)};
}

Utils::Color RxTween::ComputeValue(Utils::Color initialValue, Utils::Color finalValue,
                                   float progress) {
  return {ComputeValue(initialValue.r, finalValue.r, progress),
          ComputeValue(initialValue.g, finalValue.g, progress),
          ComputeValue(initialValue.b, finalValue.b, progress),
          ComputeValue(initialValue.a, finalValue.a, progress)};
}

}  // namespace Morvane::Reactivex::Tweener
