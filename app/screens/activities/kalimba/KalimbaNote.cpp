/*
 * Entering a key plays its note directly and then announces the press; the subscription made at
 * creation answers with the beat. Only the beat passes the throttle, so two presses 0.2 seconds
 * apart give two notes but one beat.
 */
#include "app/screens/activities/kalimba/KalimbaNote.h"

#include "app/screens/activities/common/ActivitySound.h"
#include "core/reactivex/MainThread.h"
#include "libs/utils/ui/AnimationExtensions.h"

namespace Application::Core::View::Screens::Activities::Kalimba {

using Morvane::Reactivex::MainThread;

void KalimbaNote::OnCreate() {
  Own(pressed_.AsObservable().Subscribe([this] {
    if (!throttle_.Pass(MainThread::FrameTime())) return;
    Own(Morvane::Utils::UI::AnimationExtensions::Beat(GetNode(), 0, kBeatSeconds, kBeatScale));
  }));
}

void KalimbaNote::Enter() {
  Activities::ActivitySound::Play(audio, noteClip, kVolume);
  pressed_.OnNext(Morvane::Reactivex::Unit{});
}

}  // namespace Application::Core::View::Screens::Activities::Kalimba
