#pragma once

#include "app/infra/buttons/NavigationButton.h"
#include "app/infra/providers/NavigationProvider.h"

namespace Application::Core::Infra {

// A click opens the previous screen (passing over skipped ones), or asks to exit from a root
// screen.
class BackButton : public NavigationButton {
 public:
  BackButton() : NavigationButton(&Providers::NavigationProvider::Back) {}
};

}  // namespace Application::Core::Infra
