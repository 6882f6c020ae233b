/*
 * Supplies the click stream of the back button. The constructor hands NavigationProvider::Back to
 * the base as a plain function pointer, and the base's OnCreate subscribes it to whatever Clicks
 * returns.
 */
#include "app/infra/buttons/BackButton.h"

#include "app/infra/providers/NavigationProvider.h"
#include "core/log/Log.h"
#include "platform/engine/Node.h"

namespace Application::Core::Infra {

BackButton::BackButton() : NavigationButton(&Providers::NavigationProvider::Back) {}

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> BackButton::Clicks() {
  // The lookup runs only when the layout left the pointer empty, and its result stays in the
  // public field, so a later call skips it.
  if (!button) button = GetNode().GetComponent<Engine::Button>();
  if (!button) {
    Platform::Log::Error("back button \"" + GetNode().Path() + "\" has no button");
    return {};
  }
  return button->OnClick();
}

}  // namespace Application::Core::Infra
