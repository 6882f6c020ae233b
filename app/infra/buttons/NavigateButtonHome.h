#pragma once

#include "app/infra/buttons/NavigationButton.h"
#include "app/infra/providers/NavigationProvider.h"

namespace Application::Core::Infra {

// A click opens the home screen.
class NavigateButtonHome : public NavigationButton {
 public:
  NavigateButtonHome() : NavigationButton(&Providers::NavigationProvider::Home) {}
};

}  // namespace Application::Core::Infra
