/*
 * Subscribes on creation to the derived class's Clicks and runs the stored function on each click;
 * the callback copies that pointer, so it doesn't depend on `this`.
 */
#include "app/infra/buttons/NavigationButton.h"

namespace Application::Core::Infra {

void NavigationButton::OnCreate() {
  Own(Clicks().Subscribe([navigate = navigate_] { navigate(); }));
}

}  // namespace Application::Core::Infra
