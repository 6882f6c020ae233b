#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::AppShare {

// The home panel that offers to tell someone about the app: its button runs ShareApp.
class WidgetPanelAppShareView : public Engine::Component {
 public:
  Engine::Button* shareButton = nullptr;

  // The panel as the last card of a home column.
  static Engine::Node& Build(Engine::Node& column);

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Widgets::AppShare
