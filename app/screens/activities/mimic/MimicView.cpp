/*
 * Plays a random colour sequence and checks the user's taps against it. StartStop begins a round;
 * StartRound clears the last one and, after a short delay, Guide lights one colour per tick, then
 * opens the taps for Tap to judge. Both a wrong tap and a finished sequence lead back to
 * StartRound, so the loop ends only by stopping or hiding. All round subscriptions sit in
 * disposables_, and tapsOn_ is reset wherever that group is cleared.
 */
#include "app/screens/activities/mimic/MimicView.h"

#include <stdexcept>

#include "app/screens/activities/common/ActivitySound.h"
#include "core/reactivex/Observables.h"
#include "libs/localizations/LocalizationService.h"
#include "libs/utils/RandomUtils.h"
#include "libs/utils/StringEx.h"
#include "libs/utils/ui/AnimationExtensions.h"
#include "libs/vibrations/VibrationService.h"

namespace Application::Core::View::Screens::Activities::Mimic {

using Morvane::Localizations::LocalizationService;
using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Observables::Timer;
using Morvane::Utils::UI::AnimationExtensions;
using Morvane::Vibrations::VibrationService;
using Morvane::Vibrations::VibrationType;

void MimicView::OnShow() {
  if (!container || !startStopButtonText || !levelText || !startButton || !greatText ||
      colorButtons.size() != 4) {
    throw std::logic_error("MimicView is missing a layout field");
  }
  // Guide and Tap index colorButtons by colour number, so each button must stand at its own
  // number.
  for (size_t i = 0; i < colorButtons.size(); ++i) {
    if (colorButtons[i]->colorId != static_cast<int>(i))
      throw std::logic_error("MimicView: colour button out of place");
  }
  greatText->SetAlpha(0);
  Relabel();
  ShowLevel();
  // Kept apart from disposables_, which StartRound empties; otherwise the stop button would go
  // dead with the first round.
  OwnWhileShown(startButton->OnClick().Subscribe([this](Engine::Button::Unit) { StartStop(); }));
}

void MimicView::OnHide() {
  disposables_.Dispose();
  disposables_.Clear();
  // sequenceLength_ is left alone, so the level reached outlives the round.
  started_ = false;
  tapsOn_ = false;
}

void MimicView::Relabel() {
  startStopButtonText->SetText(Morvane::Utils::StringEx::ToTitleCase(
      LocalizationService::GetText(started_ ? "stop_game" : "start_game")));
}

void MimicView::ShowLevel() {
  // The first length of 4 is level 1, a length of 5 is level 2.
  levelText->SetText(LocalizationService::GetText("level_x", sequenceLength_ - 3));
}

void MimicView::StartStop() {
  started_ = !started_;
  Relabel();
  if (started_) {
    StartRound();
    return;
  }
  // The level stays: the next start goes on at the same length.
  disposables_.Dispose();
  disposables_.Clear();
  tapsOn_ = false;
}

void MimicView::StartRound() {
  disposables_.Dispose();
  disposables_.Clear();
  tapsOn_ = false;
  sequence_.clear();
  userSequence_ = 0;
  disposables_.Add(Timer(kLevelDelay).Subscribe([this](int64_t) {
    ShowLevel();
    Guide();
  }));
}

void MimicView::Guide() {
  // The first colour comes after one full step. At length 4, ticks one to four each add and light
  // a colour, and the fifth opens the taps.
  guide_ = Timer(kGuideStep, kGuideStep).Subscribe([this](int64_t) {
    if (static_cast<int>(sequence_.size()) < sequenceLength_) {
      int color = Morvane::Utils::RandomUtils::RandomInt(0, 3);
      sequence_.push_back(color);
      colorButtons[static_cast<size_t>(color)]->Highlight();
      return;
    }
    // The timer repeats, so without this each later tick would subscribe to the buttons again.
    guide_.Dispose();
    std::vector<Observable<int>> taps;
    for (MimicColor* button : colorButtons) taps.push_back(button->OnClick());
    tapsOn_ = true;
    disposables_.Add(
        Morvane::Reactivex::Observables::Merge(taps).Subscribe([this](int color) { Tap(color); }));
  });
  // Also held by the group, so stopping or hiding ends a sequence that is still being shown.
  disposables_.Add(guide_);
}

void MimicView::Tap(int color) {
  // Ten taps in one frame: those after a finished or failed sequence find the taps off.
  if (!tapsOn_) return;
  colorButtons[static_cast<size_t>(color)]->Highlight();
  if (color != sequence_[static_cast<size_t>(userSequence_)]) {
    VibrationService::Vibrate(VibrationType::VIBRATION_WARNING);
    // The shake is not part of disposables_, so the StartRound that follows does not end it
    // through that group.
    Own(AnimationExtensions::Shake(*container, 0.3f, 5, 1));
    StartRound();
    return;
  }
  // Counts the right tap; at length 4 the first three return here and the fourth completes the
  // sequence.
  if (++userSequence_ < sequenceLength_) return;
  ++sequenceLength_;
  StartRound();
  VibrationService::Vibrate(VibrationType::VIBRATION_SUCCESS);
  greatText->SetPosition({greatText->Position().x, 0});
  Own(AnimationExtensions::FadeUp(*greatText));
  ActivitySound::Play(speaker, matchClip, 1.0f);
}

}  // namespace Application::Core::View::Screens::Activities::Mimic
