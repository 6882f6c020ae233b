#include "app/infra/buttons/NavigationButton.h"

#include "platform/engine/Button.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"

namespace Application::Core::Infra {

void NavigationButton::OnCreate() {
  if (!button) button = GetNode().GetComponent<Engine::Button>();
  if (!button) {
    Platform::Log::Error("navigation button \"" + GetNode().Path() +
                         "\" has no button to listen to");
    return;
  }
  Own(button->OnClick().Subscribe([navigate = navigate_] { navigate(); }));
}

}  // namespace Application::Core::Infra
