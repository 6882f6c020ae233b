#pragma once

#include "core/reactivex/Observable.h"
#include "core/reactivex/Unit.h"
#include "platform/engine/Component.h"

namespace Application::Core::Infra {

// The shared body of the navigation buttons: each click opens one screen of the table (or goes
// back). The subscription lasts as long as the component.
class NavigationButton : public Engine::Component {
 protected:
  using Navigate = void (*)();
  explicit NavigationButton(Navigate navigate) : navigate_(navigate) {}

  // The clicks to follow; a missing button is logged and gives a stream that never clicks.
  virtual Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> Clicks() = 0;

  void OnCreate() override;

 private:
  Navigate navigate_;
};

}  // namespace Application::Core::Infra
