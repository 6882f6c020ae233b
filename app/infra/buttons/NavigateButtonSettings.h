#pragma once

#include "app/infra/buttons/NavigationButton.h"
#include "app/infra/providers/NavigationProvider.h"

namespace Application::Core::Infra {

// A click opens the settings screen.
class NavigateButtonSettings : public NavigationButton {
 public:
  NavigateButtonSettings() : NavigationButton(&Providers::NavigationProvider::Settings) {}
};

}  // namespace Application::Core::Infra
