#pragma once

#include <functional>

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Meta::Shared {

// A button whose action is chosen at run time: a screen shows it with what a click should do and
// hides it when there is nothing to do. Each click runs the action current at that moment.
class ActionButton : public Engine::Component {
 public:
  Engine::Button* button = nullptr;
  std::function<void()> onClick = [] {};

  void Show(std::function<void()> action);
  void Hide();

 protected:
  void OnCreate() override;
};

}  // namespace Application::Meta::Shared
