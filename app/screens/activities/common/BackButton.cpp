/*
 * Turns a click on the arrow into one step back, listening only while the component is shown.
 */
#include "app/screens/activities/common/BackButton.h"

#include <stdexcept>

#include "app/infra/providers/NavigationProvider.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Activities {

void BackButton::OnShow() {
  if (!button) button = GetNode().GetComponent<Engine::Button>();
  if (!button) throw std::logic_error("BackButton needs a button");
  OwnWhileShown(button->OnClick().Subscribe([this](Engine::Button::Unit) {
    // `back` is looked at when the press comes, so it can still be set after OnShow.
    if (back)
      back();
    else
      Infra::Providers::NavigationProvider::Back();
  }));
}

}  // namespace Application::Core::View::Screens::Activities
