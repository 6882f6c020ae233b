/*
 * Waits for one touch on the bowl, then swaps the prompt for the rings and starts the sound.
 */
#include "app/screens/activities/tibetan/TibetanView.h"

#include "app/screens/activities/frame/ScreenAudio.h"
#include "libs/localizations/LocalizationService.h"

namespace Application::Core::View::Screens::Activities::Tibetan {

void TibetanView::OnShow() {
  // Following started_ keeps the rings visible if the view is shown again after the start.
  if (symbol) symbol->SetActive(started_);
  if (instructions && !started_) {
    instructions->SetText(
        Morvane::Localizations::LocalizationService::GetText("tap_bowl_to_start"));
  }
  if (playButton) OwnWhileShown(playButton->OnClick().Subscribe([this] { Play(); }));
}

void TibetanView::Play() {
  // started_ is never set back, so later calls leave the playing sound alone.
  if (started_) return;
  started_ = true;
  if (playButton) {
    playButton->SetInteractable(false);
    playButton->GetNode().SetActive(false);
  }
  if (symbol) symbol->SetActive(true);
  if (instructions) instructions->SetText("");
  if (audioSource) Activities::ScreenAudio::PlayAmbient(*audioSource, music, kVolume, true);
}

}  // namespace Application::Core::View::Screens::Activities::Tibetan
