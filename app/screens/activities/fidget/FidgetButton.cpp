#include "app/screens/activities/fidget/FidgetButton.h"

#include "app/screens/activities/fidget/FidgetFeedback.h"

namespace Application::Core::View::Screens::Activities::Fidget {

void FidgetButton::OnShow() {
  if (!button) return;
  OwnWhileShown(button->OnPress().Subscribe([this] { FidgetFeedback::Play(audio, click, kClickVolume); }));
}

}  // namespace Application::Core::View::Screens::Activities::Fidget
