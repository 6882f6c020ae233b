/*
 * Resets a bubble to whole on each show and pops it on the first press, telling BubblesView
 * through pressedSignal_.
 */
#include "app/screens/activities/bubbles/BubbleView.h"

#include "libs/utils/RandomUtils.h"
#include "libs/vibrations/VibrationService.h"

namespace Application::Core::View::Screens::Activities::Bubbles {

void BubbleView::OnShow() {
  pressed = false;
  if (button) {
    button->SetInteractable(true);
    button->GetNode().SetActive(true);
    OwnWhileShown(button->OnPress().Subscribe([this] { Pop(); }));
  }
  if (normalImage) normalImage->SetActive(true);
  if (explodedImage) explodedImage->SetActive(false);
}

void BubbleView::Pop() {
  // Pop is public, so a repeated call must end here without a second vibration or signal.
  if (pressed) return;
  // Set before the signal goes out, because BubblesView answers it by checking pressed on its
  // bubbles.
  pressed = true;
  if (button) {
    button->SetInteractable(false);
    button->GetNode().SetActive(false);
  }
  if (normalImage) normalImage->SetActive(false);
  if (explodedImage) explodedImage->SetActive(true);
  Morvane::Vibrations::VibrationService::Vibrate(
      Morvane::Vibrations::VibrationType::VIBRATION_IMPACT);
  GetNode().SetRotation(static_cast<float>(Morvane::Utils::RandomUtils::RandomInt(0, 359)));
  pressedSignal_.OnNext(Morvane::Reactivex::Unit{});
}

}  // namespace Application::Core::View::Screens::Activities::Bubbles
