#include "app/meta/shared/SimpleToggle.h"

#include "platform/engine/Node.h"

namespace Application::Meta::Shared {

void SimpleToggle::OnCreate() {
  if (!button) button = GetNode().GetComponent<Engine::Button>();
  // One subscription for the whole life: however many screens listen, a click flips once.
  if (button) {
    Own(button->OnClick().Subscribe([this] {
      Toggle();
      changed_.OnNext(isEnabled_);
    }));
  }
  SwapAll();
}

void SimpleToggle::SetEnabled(bool value) {
  if (value != isEnabled_) Toggle();
}

void SimpleToggle::Toggle() {
  isEnabled_ = !isEnabled_;
  SwapAll();
}

void SimpleToggle::SwapAll() {
  for (Swapper* swapper : swappers) {
    if (swapper) swapper->Swap(isEnabled_);
  }
}

}  // namespace Application::Meta::Shared
