#pragma once

#include "platform/engine/Component.h"

namespace Engine {
class Button;
}

namespace Application::Core::Infra {

// The shared body of the navigation buttons: each click of the button opens one screen of the
// table. The subscription lasts as long as the component.
class NavigationButton : public Engine::Component {
 public:
  // The button to listen to; the one on the same node when the layout leaves it unset.
  Engine::Button* button = nullptr;

 protected:
  using Navigate = void (*)();
  explicit NavigationButton(Navigate navigate) : navigate_(navigate) {}

  void OnCreate() override;

 private:
  Navigate navigate_;
};

}  // namespace Application::Core::Infra
