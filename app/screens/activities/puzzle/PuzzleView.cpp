/*
 * Runs the round of pictures. OnShow shuffles the boards and listens to all their completions as
 * one stream; each completion is celebrated and starts a timer that deals the next board. The
 * subscriptions and the timer go through OwnWhileShown, which ties them to the time the view is
 * shown.
 */
#include "app/screens/activities/puzzle/PuzzleView.h"

#include <stdexcept>

#include "app/screens/activities/common/ActivitySound.h"
#include "core/reactivex/Observables.h"
#include "libs/utils/ui/AnimationExtensions.h"
#include "libs/vibrations/VibrationService.h"

namespace Application::Core::View::Screens::Activities::Puzzle {

using Morvane::Reactivex::Observable;
using Morvane::Reactivex::Unit;
using Morvane::Reactivex::Observables::Timer;

void PuzzleView::OnShow() {
  if (boards.empty() || !greatText) throw std::logic_error("PuzzleView is missing a layout field");
  greatText->SetAlpha(0);
  // Emptied first, or a second showing would add every board to the cycle again.
  cycleBoards_.Clear();
  for (PuzzleBoard* board : boards) cycleBoards_.Add(board);
  cycleBoards_.Shuffle();
  std::vector<Observable<Unit>> completions;
  for (PuzzleBoard* board : boards) completions.push_back(board->OnCompleteBoard());
  OwnWhileShown(
      Morvane::Reactivex::Observables::Merge(completions).Subscribe([this](Unit) { Completed(); }));
  ShowNextBoard();
}

void PuzzleView::Completed() {
  ActivitySound::Play(speaker, winClip, 1.0f);
  Morvane::Vibrations::VibrationService::Vibrate(
      Morvane::Vibrations::VibrationType::VIBRATION_SUCCESS);
  // Puts the word back at y 0, keeping its x, so that each rise begins at the same height.
  greatText->SetPosition({greatText->Position().x, 0});
  OwnWhileShown(Morvane::Utils::UI::AnimationExtensions::FadeUp(*greatText));
  OwnWhileShown(Timer(kNextBoardSeconds).Subscribe([this](int64_t) { ShowNextBoard(); }));
}

void PuzzleView::ShowNextBoard() {
  // All boards go off before one goes on, so the finished picture never stays beside the new one.
  for (PuzzleBoard* board : boards) board->Deactivate();
  cycleBoards_.Next()->Activate();
}

PuzzleBoard* PuzzleView::Current() const {
  for (PuzzleBoard* board : boards) {
    if (board->GetNode().ActiveSelf()) return board;
  }
  return nullptr;
}

}  // namespace Application::Core::View::Screens::Activities::Puzzle
