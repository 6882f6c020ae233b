#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Widgets::BackButton {

// The back arrow the sub-screens place at their top left, so each of them looks and answers alike.
class BackButtonLayout {
 public:
  // Adds "backButton" under `view`, its top edge `top` below the screen's top.
  static Engine::Button& Build(Engine::Node& view, float top);
};

}  // namespace Application::Core::View::Widgets::BackButton
