#pragma once

#include "platform/engine/Component.h"

namespace Engine {
class Button;
}

namespace Application::Core::View::Widgets::TidewellButton {

// The urge button: the most direct way from home to the calming activities. A click opens the
// activities screen as a new root.
class TidewellButtonView : public Engine::Component {
 public:
  // Layout-set field.
  Engine::Button* tidewellButton = nullptr;

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::TidewellButton
