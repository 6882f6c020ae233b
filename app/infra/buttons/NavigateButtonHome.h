#pragma once

#include "app/infra/buttons/ScreenButton.h"
#include "app/infra/providers/NavigationProvider.h"

namespace Application::Core::Infra {

// A click opens the home screen.
class NavigateButtonHome : public ScreenButton {
 public:
  NavigateButtonHome() : ScreenButton(&Providers::NavigationProvider::Home) {}
};

}  // namespace Application::Core::Infra
