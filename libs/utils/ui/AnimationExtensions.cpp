/*
 * Builds node animations as streams whose values are written to the node as they pass through Map.
 * The methods that return a handle start their stream at once through the node's
 * AnimationLifetime, while TweenScale waits for a subscriber. That lifetime stops the streams when
 * the node goes, which is what keeps the raw node pointers inside the lambdas valid. Delayed
 * animations pass through After, and scale changes pass through ScaleTween and SteppedScale.
 */
#include "libs/utils/ui/AnimationExtensions.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "core/reactivex/Observables.h"
#include "core/reactivex/tweener/RxTween.h"
#include "libs/utils/RandomUtils.h"
#include "libs/utils/ui/AnimationLifetime.h"
#include "platform/engine/Node.h"

namespace Morvane::Utils::UI {

using Reactivex::Observable;
using Reactivex::Unit;
using Reactivex::Tweener::RxTween;
using Vector3 = AnimationExtensions::Vector3;

namespace {

constexpr float kRiseDistance = 500;
constexpr float kRiseSeconds = 5;

Vector3 ScaleOf(const Engine::Node& node) { return {node.Scale().x, node.Scale().y, 1}; }

// Subscribes to the stream only when the timer fires, so the delay does not eat into the tween's
// duration.
template <class T>
Observable<T> After(float delay, const Observable<T>& stream) {
  return Reactivex::Observables::Timer(delay).SelectMany([stream](int64_t) { return stream; });
}

// A scale tween that writes every value to the node.
Observable<Unit> ScaleTween(Engine::Node& node, Vector3 from, Vector3 to, float duration) {
  // The bare pointer is held without a check, so the result must run under the node's
  // AnimationLifetime, as it does in TweenScale, Grow and Beat.
  Engine::Node* target = &node;
  return RxTween::Make(from, to, duration).Map([target, to](Vector3 v) {
    target->SetScale(AnimationExtensions::SteppedScale(v, to));
    return Unit{};
  });
}

float RandomUnit() {
  constexpr int kSteps = 1 << 20;
  // Gives evenly spaced values from -1 to 1, both included, 2^20 steps on each side of 0.
  return float(RandomUtils::RandomInt(-kSteps, kSteps)) / kSteps;
}

// A point drawn uniformly inside the unit sphere, seen from the front: the screen has no depth,
// so only x and y move the node.
Engine::Vec2 RandomInsideUnitSphere() {
  while (true) {
    // Draws from the enclosing cube until a point falls inside the sphere: (0.9, 0.9, 0.9) sums to
    // 2.43 and is redrawn, (0.5, 0.5, 0.5) sums to 0.75 and is kept. About half the draws pass, so
    // the loop is short.
    float x = RandomUnit(), y = RandomUnit(), z = RandomUnit();
    if (x * x + y * y + z * z <= 1) return {x, y};
  }
}

}  // namespace

AnimationExtensions::Disposable AnimationExtensions::FadeIn(Engine::Node& node, float duration,
                                                            float startDelay) {
  return TweenTransparency(node, 0, 1, duration, startDelay);
}

AnimationExtensions::Disposable AnimationExtensions::FadeOut(Engine::Node& node, float duration,
                                                             float startDelay) {
  return TweenTransparency(node, 1, 0, duration, startDelay);
}

AnimationExtensions::Disposable AnimationExtensions::TweenTransparency(Engine::Node& node,
                                                                       float from, float to,
                                                                       float duration,
                                                                       float startDelay) {
  Engine::Node* target = &node;
  // Nothing else writes the alpha until the delay has passed, so a delayed fade-in would otherwise
  // show the node at its old alpha first.
  node.SetAlpha(from);
  auto fade = RxTween::Make(from, to, duration).Map([target](float alpha) {
    target->SetAlpha(alpha);
    return Unit{};
  });
  return AnimationLifetime::Of(node).Run(After(startDelay, fade));
}

AnimationExtensions::Disposable AnimationExtensions::FadeUp(Engine::Node& node) {
  Disposable fade = TweenTransparency(node, 1, 0, 1, 0);
  Disposable rise = TweenPosition(node);
  // The two tweens end separately, the fade after one second and the rise after five, so one
  // handle has to stop both.
  return Disposable::Create([fade, rise]() mutable {
    fade.Dispose();
    rise.Dispose();
  });
}

AnimationExtensions::Disposable AnimationExtensions::TweenPosition(Engine::Node& node) {
  Engine::Node* target = &node;
  // Only x is read: a node at (40, 120) starts from (40, 0) and ends at (40, -500).
  float x = node.Position().x;
  auto rise = RxTween::Make(Vector3{x, 0, 0}, Vector3{x, -kRiseDistance, 0}, kRiseSeconds)
                  .Map([target](Vector3 v) {
                    target->SetPosition({v.x, v.y});
                    return Unit{};
                  });
  return AnimationLifetime::Of(node).Run(rise);
}

Observable<Unit> AnimationExtensions::TweenScale(Vector3 from, Vector3 to, float duration,
                                                 Engine::Node& node) {
  // The node may be gone by the time someone subscribes, so hold its lifetime's handle rather
  // than trusting the pointer.
  Engine::Node* target = &node;
  std::weak_ptr<const void> alive = AnimationLifetime::Of(node).Alive();
  return Reactivex::Observables::Create<Unit>(
      [target, alive, from, to, duration](const Reactivex::Observer<Unit>& o) {
        // This check must come before Of(*target), which would otherwise dereference a destroyed
        // node.
        if (alive.expired()) {
          o.OnCompleted();
          return Disposable();
        }
        auto reachedEnd = [o] {
          o.OnNext(Unit{});
          o.OnCompleted();
        };
        // The per-frame values are dropped, so the observer hears one value at the natural end.
        // Destruction of the node brings completion alone, and disposing the handle brings
        // neither.
        return AnimationLifetime::Of(*target).Run(
            ScaleTween(*target, from, to, duration).IgnoreElements(), reachedEnd,
            [o] { o.OnCompleted(); });
      });
}

Engine::Vec2 AnimationExtensions::SteppedScale(Vector3 scale, Vector3 end) {
  // Both axes must match the end before rounding is skipped. An end of 0.333 stays 0.333, while
  // the same value in passing becomes 67 / 200 = 0.335.
  if (scale.x == end.x && scale.y == end.y) return {scale.x, scale.y};
  constexpr float kSteps = 200;
  return {std::round(scale.x * kSteps) / kSteps, std::round(scale.y * kSteps) / kSteps};
}

AnimationExtensions::Disposable AnimationExtensions::Grow(Engine::Node& node, float delay,
                                                          float duration, float scaleFactor) {
  // Read the scale before it is set to 0 below, or the node would have no size to return to. From
  // scale 1 with factor 1.2, it goes 0 to 1.2, then 1.2 to 1.
  Vector3 idle = ScaleOf(node);
  Vector3 zero{0, 0, 0};
  node.SetScale(0);
  auto grow = ScaleTween(node, zero, idle * scaleFactor, duration)
                  .Concat(ScaleTween(node, idle * scaleFactor, idle, duration));
  return AnimationLifetime::Of(node).Run(After(delay, grow));
}

AnimationExtensions::Disposable AnimationExtensions::Beat(Engine::Node& node, float delay,
                                                          float duration, float scaleFactor) {
  // The resting scale is taken at the call, not after the delay, so a scale set while waiting is
  // overwritten.
  Vector3 idle = ScaleOf(node);
  auto beat = ScaleTween(node, idle, idle * scaleFactor, duration)
                  .Concat(ScaleTween(node, idle * scaleFactor, idle, duration));
  return AnimationLifetime::Of(node).Run(After(delay, beat));
}

AnimationExtensions::Disposable AnimationExtensions::Shake(Engine::Node& node, float duration,
                                                           float shakeAmount,
                                                           float decreaseFactor) {
  // Written as a negation so that NaN is turned away too; the node is not moved.
  if (!(duration > 0)) return Disposable();
  Engine::Node* target = &node;
  Engine::Vec2 rest = node.Position();
  // Shared so that TakeWhile and Map see the same countdown. A duration of 0.5 with a factor of 2
  // lasts about 0.25 seconds.
  auto remaining = std::make_shared<float>(duration);
  auto shake = Reactivex::Observables::EveryUpdate()
                   .TakeWhile([remaining](Unit) { return *remaining > 0; })
                   .Map([target, rest, remaining, shakeAmount, decreaseFactor](Unit) {
                     target->SetPosition(rest + RandomInsideUnitSphere() * shakeAmount);
                     *remaining -= float(Reactivex::MainThread::DeltaTime()) * decreaseFactor;
                     // The frame that uses up the time also restores the position, because
                     // TakeWhile ends the stream on the next update, before Map runs.
                     if (*remaining <= 0) target->SetPosition(rest);
                     return Unit{};
                   });
  return AnimationLifetime::Of(node).Run(shake);
}

}  // namespace Morvane::Utils::UI
