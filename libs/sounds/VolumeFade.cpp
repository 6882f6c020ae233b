/*
 * Builds volume fades as streams, with Fade doing the work for both public methods. On
 * subscription a tween moves the player from its present volume to the target, and a second stage,
 * joined on with Concat, runs the closing action and reports. The stages hold the player weakly,
 * so a running fade does not keep it alive.
 */
#include "libs/sounds/VolumeFade.h"

#include <algorithm>
#include <functional>

#include "core/reactivex/Observables.h"
#include "core/reactivex/tweener/RxTween.h"

namespace Morvane::Sounds {

using Reactivex::Observable;
using Reactivex::Unit;
namespace Observables = Reactivex::Observables;
namespace Tweener = Reactivex::Tweener;

namespace {

Observable<Unit> Fade(const std::shared_ptr<Engine::AudioPlayer>& player, float to, double seconds,
                      std::function<void(Engine::AudioPlayer&)> atEnd) {
  std::weak_ptr<Engine::AudioPlayer> weak = player;
  // Without Defer the starting volume would be read when the stream is built, and a change made
  // before subscribing would make the fade jump.
  return Observables::Defer([weak, to, seconds, atEnd] {
    const auto target = weak.lock();
    if (!target) return Observables::Empty<Unit>();
    const auto tween = Tweener::RxTween::Make(target->Volume(), to, static_cast<float>(seconds),
                                              Tweener::Easings::Linear)
                           .TakeWhile([weak](float) { return !weak.expired(); })
                           .Do([weak](float volume) {
                             if (auto live = weak.lock()) live->SetVolume(volume);
                           })
                           .IgnoreElements()
                           .AsUnit();
    // The report comes only when the fade ran to its end on a player that still exists.
    return tween.Concat(Observables::Defer([weak, atEnd] {
      // Looked up again because TakeWhile completes the tween normally when the player is gone, so
      // Concat gets here in that case too.
      const auto live = weak.lock();
      if (!live) return Observables::Empty<Unit>();
      // To passes an empty function, and calling that would throw std::bad_function_call.
      if (atEnd) atEnd(*live);
      return Observables::ReturnUnit();
    }));
  });
}

}  // namespace

Observable<Unit> VolumeFade::To(const std::shared_ptr<Engine::AudioPlayer>& player, float volume,
                                double seconds) {
  // A requested volume of 1.5 fades to 1, and -0.2 fades to 0.
  return Fade(player, std::clamp(volume, 0.0f, 1.0f), seconds, {});
}

Observable<Unit> VolumeFade::ToSilenceThenStop(const std::shared_ptr<Engine::AudioPlayer>& player,
                                               double seconds) {
  return Fade(player, 0.0f, seconds, [](Engine::AudioPlayer& p) { p.Stop(); });
}

}  // namespace Morvane::Sounds
