#pragma once

#include "app/infra/buttons/NavigationButton.h"
#include "platform/engine/Button.h"

namespace Application::Core::Infra {

// A click goes back one screen, passing over skipped ones; on a root screen it asks to exit.
// Its button is a plain button: the one the layout sets, else the one on the same node.
class BackButton : public NavigationButton {
 public:
  Engine::Button* button = nullptr;

  BackButton();

 protected:
  Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> Clicks() override;
};

}  // namespace Application::Core::Infra
