#include "app/screens/activities/fidget/FidgetSwitch.h"

#include "app/screens/activities/fidget/FidgetFeedback.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities::Fidget {

void FidgetSwitch::OnCreate() {
  // Whatever the layout left, one of the two shows: the on button, ready to be switched off.
  if (onButton && offButton) {
    onButton->GetNode().SetActive(true);
    offButton->GetNode().SetActive(false);
  }
}

void FidgetSwitch::OnShow() {
  if (!onButton || !offButton) return;
  OwnWhileShown(onButton->OnPress().Subscribe([this] { Flip(*onButton, *offButton); }));
  OwnWhileShown(offButton->OnPress().Subscribe([this] { Flip(*offButton, *onButton); }));
}

void FidgetSwitch::Flip(Engine::Button& pressed, Engine::Button& other) {
  // Two presses in one frame reach the hidden button too; only the one in view flips.
  if (!pressed.GetNode().ActiveSelf()) return;
  pressed.GetNode().SetActive(false);
  other.GetNode().SetActive(true);
  FidgetFeedback::Play(audio, click, kClickVolume);
}

}  // namespace Application::Core::View::Screens::Activities::Fidget
