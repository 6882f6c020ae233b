/*
 * Runs the breathing minute as timed subscriptions, all kept in exercise_, so that emptying this
 * one group stops the whole exercise. Setup puts the screen at rest and waits for one press;
 * StartActivity then starts the countdown and the first cycle. RunCycle schedules its own phases
 * and, through its last timer, either the next cycle or Setup, which closes the loop.
 */
#include "app/screens/activities/breath/BreathView.h"

#include <stdexcept>

#include "core/reactivex/Observables.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/ui/AnimationExtensions.h"

namespace Application::Core::View::Screens::Activities::Breath {

using Morvane::Localizations::LocalizationService;
using Morvane::Reactivex::Observables::Timer;
using Morvane::Utils::UI::AnimationExtensions;
using Vector3 = AnimationExtensions::Vector3;

namespace {

void Restart(Morvane::Reactivex::Disposables& group) {
  group.Dispose();
  group.Clear();
}

}  // namespace

void BreathView::OnShow() {
  if (!startButton || !circleTransform || !instructionsText || !timeRemainingText) {
    throw std::logic_error("BreathView is missing a layout field");
  }
  Setup();
}

void BreathView::OnHide() {
  Restart(exercise_);
  running_ = false;
}

void BreathView::Setup() {
  // Emptying the group comes first: done after the Add below, it would cancel the new press
  // subscription too.
  Restart(exercise_);
  running_ = false;
  timeElapsed_ = 0;
  ShowRemaining();
  // Only the first press starts: further presses are ignored until the minute is over.
  exercise_.Add(
      startButton->OnClick().Take(1).Subscribe([this](Engine::Button::Unit) { StartActivity(); }));
  instructionsText->SetText(LocalizationService::GetText("start"));
  circleTransform->SetScale(kSmallScale);
}

void BreathView::ShowRemaining() {
  timeRemainingText->SetText(
      LocalizationService::GetText("x_seconds", kExerciseSeconds - timeElapsed_));
}

void BreathView::StartActivity() {
  running_ = true;
  // Ticks at seconds 1 to 59 bring the display from 59 to 1; at 60 the last cycle calls Setup,
  // which shows 60 again, so 0 is never shown.
  exercise_.Add(Timer(1.0, 1.0).Take(kExerciseSeconds - 1).Subscribe([this](int64_t) {
    ++timeElapsed_;
    ShowRemaining();
  }));
  RunCycle(0);
}

// Delays count from the cycle's start: hold at 5, release at 10, wait at 15, the next cycle at 20,
// so three cycles fill the 60 seconds.
void BreathView::RunCycle(int cycle) {
  instructionsText->SetText(LocalizationService::GetText("breath"));
  Vector3 small{kSmallScale, kSmallScale, kSmallScale};
  Vector3 large{kLargeScale, kLargeScale, kLargeScale};
  exercise_.Add(
      AnimationExtensions::TweenScale(small, large, float(kPhaseSeconds), *circleTransform)
          .Subscribe());
  Phase(kPhaseSeconds, "hold");
  exercise_.Add(Timer(2 * kPhaseSeconds).Subscribe([this, small, large](int64_t) {
    instructionsText->SetText(LocalizationService::GetText("release"));
    exercise_.Add(
        AnimationExtensions::TweenScale(large, small, float(kPhaseSeconds), *circleTransform)
            .Subscribe());
  }));
  Phase(3 * kPhaseSeconds, "wait");
  exercise_.Add(Timer(4 * kPhaseSeconds).Subscribe([this, cycle](int64_t) {
    if (cycle + 1 < kCycles)
      RunCycle(cycle + 1);
    else
      Setup();
  }));
}

// The timer keeps only the pointer, so key must outlive the delay; RunCycle passes string
// literals.
void BreathView::Phase(double after, const char* key) {
  exercise_.Add(Timer(after).Subscribe(
      [this, key](int64_t) { instructionsText->SetText(LocalizationService::GetText(key)); }));
}

}  // namespace Application::Core::View::Screens::Activities::Breath
