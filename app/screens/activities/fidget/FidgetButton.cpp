#include "app/screens/activities/fidget/FidgetButton.h"

#include "app/screens/activities/fidget/FidgetFeedback.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Fidget {

void FidgetButton::OnShow() {
  if (!button) return;
  Engine::Node& dome = button->GetNode();
  // The dome sinks a little while held, as a real one gives under the thumb.
  OwnWhileShown(button->OnPress().Subscribe([this, &dome] {
    dome.SetScale(kPressedScale);
    FidgetFeedback::Play(audio, click, kClickVolume);
  }));
  OwnWhileShown(button->OnRelease().Subscribe([&dome] { dome.SetScale(1.0f); }));
}

void FidgetButton::OnHide() {
  if (button) button->GetNode().SetScale(1.0f);
}

}  // namespace Application::Core::View::Screens::Activities::Fidget
