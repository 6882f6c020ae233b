#pragma once

#include "core/reactivex/Disposable.h"
#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "core/reactivex/tweener/Vector3.h"
#include "platform/engine/Geometry.h"

namespace Engine {
class Node;
}

namespace Morvane::Utils::UI {

// The small animations screens use: fades, growing and beating, rising, shaking. Every tween
// started here belongs to the node it animates and ends when that node is destroyed; the returned
// handle stops it earlier. Times are seconds of frame time. Starting a second animation of the
// same property lets both write each frame, the later one last.
//
// Scales are node scales (x, y; a 3-vector's z is ignored). Canvas y points down, so "up" is
// towards smaller y.
class AnimationExtensions {
 public:
  using Disposable = Reactivex::Disposable;
  using Vector3 = Reactivex::Tweener::Vector3;

  static Disposable FadeIn(Engine::Node& node, float duration, float startDelay = 0);
  static Disposable FadeOut(Engine::Node& node, float duration, float startDelay = 0);
  // Sets the node's group alpha to `from` at once, then after `startDelay` tweens it linearly to
  // `to` over `duration`.
  static Disposable TweenTransparency(Engine::Node& node, float from, float to, float duration,
                                      float startDelay = 0);
  // Fades out over a second while rising 500 units over five.
  static Disposable FadeUp(Engine::Node& node);
  // Moves the node from (x, 0) to (x, -500) over five seconds, x being its position now.
  static Disposable TweenPosition(Engine::Node& node);
  // A linear scale tween; the stream reports once when the final scale is applied, then
  // completes. Nothing moves until it is subscribed. If the node is destroyed first, before or
  // during the tween, the stream completes without reporting.
  static Reactivex::Observable<Reactivex::Unit> TweenScale(Vector3 from, Vector3 to, float duration,
                                                           Engine::Node& node);
  // From nothing to `scaleFactor` times the current scale, then back to it, `duration` each way;
  // the node is at scale 0 from the call until the delay has passed.
  static Disposable Grow(Engine::Node& node, float delay, float duration, float scaleFactor);
  // A scale on its way somewhere, in steps of half a percent: too small to see while it moves,
  // and text is rastered afresh at every scale it is drawn at and the rasters kept, so a tween
  // through every scale a frame's timing gives would keep adding fonts as long as the app runs.
  // Where a tween ends is kept exact.
  static Engine::Vec2 SteppedScale(Vector3 scale, Vector3 end);
  // After `delay`, from the current scale to `scaleFactor` times it and back.
  static Disposable Beat(Engine::Node& node, float delay, float duration, float scaleFactor);
  // Jitters the node round its position by up to `shakeAmount` units each frame; the remaining
  // time falls by frame time times `decreaseFactor`, and the node ends back where it was.
  static Disposable Shake(Engine::Node& node, float duration, float shakeAmount,
                          float decreaseFactor);
};

}  // namespace Morvane::Utils::UI
