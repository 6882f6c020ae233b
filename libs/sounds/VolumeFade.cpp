#include "libs/sounds/VolumeFade.h"

#include <algorithm>
#include <functional>

#include "libs/reactivex/MainThread.h"
#include "libs/reactivex/Observables.h"

namespace Morvane::Sounds {

using Reactivex::Disposable;
using Reactivex::MainThread;
using Reactivex::Observer;
using Reactivex::Unit;

namespace {

Reactivex::Observable<Unit> Fade(const std::shared_ptr<Engine::AudioPlayer>& player, float to,
                                 double seconds, std::function<void(Engine::AudioPlayer&)> atEnd) {
  std::weak_ptr<Engine::AudioPlayer> weak = player;
  return Reactivex::Observables::Create<Unit>(
      [weak, to, seconds, atEnd](const Observer<Unit>& observer) {
        const auto target = weak.lock();
        if (!target) {
          observer.OnCompleted();
          return Disposable();
        }
        const float from = target->Volume();
        const double start = MainThread::FrameTime();
        // Like every tween, the fade steps at the end of each frame, after the frame's updates.
        auto frame = std::make_shared<Disposable>();
        *frame = MainThread::AddEndOfFrame([=] {
          const auto live = weak.lock();
          if (!live) {
            frame->Dispose();
            observer.OnCompleted();
            return;
          }
          const double t =
              seconds > 0 ? std::clamp((MainThread::FrameTime() - start) / seconds, 0.0, 1.0) : 1.0;
          live->SetVolume(t < 1.0 ? from + (to - from) * static_cast<float>(t) : to);
          if (t < 1.0) return;
          frame->Dispose();
          if (atEnd) atEnd(*live);
          observer.OnNext(Unit{});
          observer.OnCompleted();
        });
        return *frame;
      });
}

}  // namespace

Reactivex::Observable<Unit> VolumeFade::To(const std::shared_ptr<Engine::AudioPlayer>& player,
                                           float volume, double seconds) {
  return Fade(player, std::clamp(volume, 0.0f, 1.0f), seconds, {});
}

Reactivex::Observable<Unit> VolumeFade::ToSilenceThenStop(
    const std::shared_ptr<Engine::AudioPlayer>& player, double seconds) {
  return Fade(player, 0.0f, seconds, [](Engine::AudioPlayer& p) { p.Stop(); });
}

}  // namespace Morvane::Sounds
