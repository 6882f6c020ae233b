#pragma once

#include "app/domain/activities/BeatThrottle.h"
#include "core/reactivex/Subject.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioSource.h"

namespace Application::Core::View::Screens::Activities::Kalimba {

// One key of the kalimba. Every time a finger comes onto it, by touching it or sliding onto it,
// its note sounds at once and the key beats; a key played fast beats at most every 0.4 seconds,
// while every note still sounds.
class KalimbaNote : public Engine::Component {
 public:
  static constexpr float kVolume = 1.0f;
  static constexpr double kBeatWindowSeconds = 0.4;
  static constexpr float kBeatSeconds = 0.2f;
  static constexpr float kBeatScale = 1.05f;

  Engine::ClipPtr noteClip;
  // The screen's own source, where the note rings until it dies away or the screen is left.
  Engine::AudioSource* audio = nullptr;

  // The finger came onto the key.
  void Enter();
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> OnPressed() const {
    return pressed_.AsObservable();
  }

 protected:
  void OnCreate() override;

 private:
  Morvane::Reactivex::Subject<Morvane::Reactivex::Unit> pressed_;
  Domain::Activities::BeatThrottle throttle_{kBeatWindowSeconds};
};

}  // namespace Application::Core::View::Screens::Activities::Kalimba
