#pragma once

#include "app/infra/buttons/ScreenButton.h"
#include "app/infra/providers/NavigationProvider.h"

namespace Application::Core::Infra {

// A click opens the statistics screen.
class NavigateStatisticsButton : public ScreenButton {
 public:
  NavigateStatisticsButton() : ScreenButton(&Providers::NavigationProvider::Statistics) {}
};

}  // namespace Application::Core::Infra
