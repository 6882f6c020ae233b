#pragma once

#include "app/infra/buttons/ScreenButton.h"
#include "app/infra/providers/NavigationProvider.h"

namespace Application::Core::Infra {

// A click opens the settings screen.
class NavigateButtonSettings : public ScreenButton {
 public:
  NavigateButtonSettings() : ScreenButton(&Providers::NavigationProvider::Settings) {}
};

}  // namespace Application::Core::Infra
