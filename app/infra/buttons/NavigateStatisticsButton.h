#pragma once

#include "app/infra/buttons/NavigationButton.h"
#include "app/infra/providers/NavigationProvider.h"

namespace Application::Core::Infra {

// A click opens the statistics screen.
class NavigateStatisticsButton : public NavigationButton {
 public:
  NavigateStatisticsButton() : NavigationButton(&Providers::NavigationProvider::Statistics) {}
};

}  // namespace Application::Core::Infra
