/*
 * Turns a click into running the random activity action, listening only while the component is
 * shown.
 */
#include "app/screens/activities/common/RandomActivityButton.h"

#include <stdexcept>

#include "app/infra/providers/ActionProvider.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities {

void RandomActivityButton::OnShow() {
  if (!button) button = GetNode().GetComponent<Engine::Button>();
  // Without a button, given or on the same node, showing the screen fails at once instead of
  // leaving a control that ignores presses.
  if (!button) throw std::logic_error("RandomActivityButton needs a button");
  OwnWhileShown(button->OnClick().Subscribe([this](Engine::Button::Unit) {
    if (pick)
      pick();
    else
      Infra::Providers::ActionProvider::RandomActivity()->Execute();
  }));
}

}  // namespace Application::Core::View::Screens::Activities
