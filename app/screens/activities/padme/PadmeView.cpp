/*
 * Starts a two-part chant on the first press and chains the parts with a timer as long as the
 * opening. The started_ flag guards Play and is not reset on hide.
 */
#include "app/screens/activities/padme/PadmeView.h"

#include "app/screens/activities/frame/ScreenAudio.h"
#include "core/reactivex/Observables.h"
#include "libs/localizations/LocalizationService.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Padme {

void PadmeView::OnShow() {
  disposables.Dispose();
  disposables.Clear();
  if (instructions && !started_) {
    instructions->SetText(
        Morvane::Localizations::LocalizationService::GetText("tap_symbol_to_start"));
  }
  if (playButton) OwnWhileShown(playButton->OnClick().Subscribe([this] { Play(); }));
}

// Also cancels the timer still waiting for the opening to end, so the looping part cannot start on
// a hidden screen.
void PadmeView::OnHide() { disposables.Dispose(); }

void PadmeView::OnDestroy() { disposables.Dispose(); }

void PadmeView::Play() {
  if (started_) return;
  started_ = true;
  if (playButton) {
    playButton->SetInteractable(false);
    playButton->GetNode().SetActive(false);
  }
  if (instructions) instructions->SetText("");
  if (!audioSource) return;
  Activities::ScreenAudio::PlayAmbient(*audioSource, music1, kVolume, false);
  // With no opening clip the wait is zero and the looping part follows without a pause.
  const double introSeconds = music1 ? music1->Length() : 0.0;
  disposables.Add(Morvane::Reactivex::Observables::Timer(introSeconds).Subscribe([this](int64_t) {
    Activities::ScreenAudio::PlayAmbient(*audioSource, music2, kVolume, true);
  }));
}

}  // namespace Application::Core::View::Screens::Activities::Padme
