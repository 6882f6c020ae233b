/*
 * Keeps a card's side in a flag that changes at once while the cover fades over half a second.
 * Presses are filtered by that flag, and turning the card is left to whoever receives the press.
 */
#include "app/screens/activities/memory/MemoryCardView.h"

#include <stdexcept>

#include "app/screens/activities/common/ActivitySound.h"
#include "libs/utils/ui/AnimationExtensions.h"

namespace Application::Core::View::Screens::Activities::Memory {

using Morvane::Utils::UI::AnimationExtensions;

void MemoryCardView::OnShow() {
  if (!button || !iconImage || !cover)
    throw std::logic_error("MemoryCardView is missing a layout field");
  // Set without a fade, so a card left open or half turned starts face down each time it is shown.
  cover->SetActive(true);
  cover->SetAlpha(1);
  isDiscover_ = false;
}

void MemoryCardView::Discover() {
  // Set before the fade, so a second press during the turn is already ignored.
  isDiscover_ = true;
  Own(AnimationExtensions::FadeOut(*cover, kTurnSeconds));
}

void MemoryCardView::Cover() {
  // Already hidden: fading in from nothing would flash the picture.
  if (!isDiscover_ && cover->Alpha() >= 1) return;
  isDiscover_ = false;
  Own(AnimationExtensions::FadeIn(*cover, kTurnSeconds));
}

const std::string& MemoryCardView::GetImage() const { return iconImage->Source(); }

void MemoryCardView::PlayTap() const { ActivitySound::Play(speaker, tapSound, 1.0f); }

Morvane::Reactivex::Observable<MemoryCardView*> MemoryCardView::OnClick() {
  // Filtering comes before the sound, so pressing an open card is silent.
  return button->OnClick()
      .Filter([this](Engine::Button::Unit) { return !isDiscover_; })
      .Map([this](Engine::Button::Unit) {
        PlayTap();
        return this;
      });
}

}  // namespace Application::Core::View::Screens::Activities::Memory
