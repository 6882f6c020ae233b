#include "libs/sounds/VolumeFade.h"

#include <algorithm>

#include "libs/reactivex/MainThread.h"
#include "libs/reactivex/Observables.h"

namespace Morvane::Sounds {

using Reactivex::Disposable;
using Reactivex::MainThread;
using Reactivex::Observer;
using Reactivex::Unit;

Reactivex::Observable<Unit> VolumeFade::ToSilenceThenStop(const std::shared_ptr<Engine::AudioPlayer>& player,
                                                          double seconds) {
  std::weak_ptr<Engine::AudioPlayer> weak = player;
  return Reactivex::Observables::Create<Unit>([weak, seconds](const Observer<Unit>& observer) {
    const auto target = weak.lock();
    if (!target) {
      observer.OnCompleted();
      return Disposable();
    }
    const float from = target->Volume();
    const double start = MainThread::FrameTime();
    // Tweens step at the end of each frame, after the frame's updates have run.
    auto frame = std::make_shared<Disposable>();
    *frame = MainThread::AddEndOfFrame([weak, from, start, seconds, observer, frame] {
      const auto live = weak.lock();
      if (!live) {
        frame->Dispose();
        observer.OnCompleted();
        return;
      }
      const double t = seconds > 0 ? std::clamp((MainThread::FrameTime() - start) / seconds, 0.0, 1.0) : 1.0;
      live->SetVolume(from * static_cast<float>(1.0 - t));
      if (t < 1.0) return;
      frame->Dispose();
      live->Stop();
      observer.OnNext(Unit{});
      observer.OnCompleted();
    });
    return *frame;
  });
}

}  // namespace Morvane::Sounds
