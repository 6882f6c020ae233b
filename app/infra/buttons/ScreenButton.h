#pragma once

#include "app/infra/buttons/NavigationButton.h"
#include "app/meta/shared/SimpleButton.h"

namespace Application::Core::Infra {

// A navigation button whose clicks come from a SimpleButton: the one the layout sets, else the
// one on the same node.
class ScreenButton : public NavigationButton {
 public:
  Meta::Shared::SimpleButton* button = nullptr;

 protected:
  using NavigationButton::NavigationButton;
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> Clicks() override;
};

}  // namespace Application::Core::Infra
