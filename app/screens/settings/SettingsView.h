#pragma once

#include "platform/engine/Button.h"
#include "platform/engine/Component.h"

namespace Application::Core::View::Screens::Settings {

// The settings screen itself only routes: each row is a component of its own (SettingsButtons,
// SettingsToggles); this one takes the user home.
class SettingsView : public Engine::Component {
 public:
  // Template field.
  Engine::Button* homeButton = nullptr;

 protected:
  void OnShow() override;
};

}  // namespace Application::Core::View::Screens::Settings
