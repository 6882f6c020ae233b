#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Observables.h"
#include "core/reactivex/Unit.h"
#include "core/reactivex/tweener/Easings.h"
#include "core/reactivex/tweener/RxTween.h"
#include "libs/tweener/AnimationCurve.h"
#include "platform/engine/Component.h"

namespace Morvane::Reactivex::Tweener {

// The shared part of the layout-configured tweener components: a tween from `from` to `to`
// eased by `curve` (a curve drawn over any time span plays over `duration`), optionally back
// again (`pingPong`) and for ever (`loop`), after `startDelay`. A concrete tweener says what
// each value is applied to by overriding Play().
//
// With `playOnAwake` it plays once created; setting `playNow` asks for another play at the next
// frame (a second play while one runs lets both write; the later one wins each frame). Every
// play ends when the component is destroyed.
template <class T>
class TweenerComponent : public Engine::Component {
 public:
  T from;
  T to;
  AnimationCurve curve;
  bool pingPong = false;
  bool loop = false;
  float startDelay = 0;
  float duration = 1;
  bool playOnAwake = true;
  bool playNow = false;

  // Applies every value of Tween() to the target, as a stream of frames.
  virtual Observable<Unit> Play() = 0;

  // `from` at once and again after the start delay, then the passes of ComposeTween().
  Observable<T> Tween() const {
    T start = from;
    auto delayed = Observables::Timer(startDelay).Map([start](int64_t) { return start; });
    return Observables::Return(start).Concat(delayed).Concat(ComposeTween());
  }

  Observable<T> ComposeTween() const {
    Easing forward = CurveToFunction(curve);
    Observable<T> passes = RxTween::Make(from, to, duration, forward);
    if (pingPong) {
      passes = passes.Concat(
          RxTween::Make(from, to, duration, [forward](float t) { return forward(1 - t); }));
    }
    return loop ? passes.Repeat() : passes;
  }

  // The curve stretched or squeezed onto 0..1 by the time of its last key.
  static Easing CurveToFunction(const AnimationCurve& curve) {
    float last = curve.Duration();
    return [curve, last](float t) { return curve.Evaluate(last * t); };
  }

 protected:
  TweenerComponent(T defaultFrom, T defaultTo) : from(defaultFrom), to(defaultTo) {}

  void OnCreate() override {
    if (playOnAwake) Own(Play().Subscribe());
  }

  void Update(float /*deltaTime*/) override {
    if (!playNow) return;
    playNow = false;
    Own(Play().Subscribe());
  }
};

}  // namespace Morvane::Reactivex::Tweener
