/*
 * Finds the SimpleButton behind a screen button and returns its click stream to the base's
 * OnCreate, which pairs it with the function given to the constructor.
 */
#include "app/infra/buttons/ScreenButton.h"

#include "core/log/Log.h"
#include "platform/engine/Node.h"

namespace Application::Core::Infra {

Morvane::Reactivex::Observable<Morvane::Reactivex::Unit> ScreenButton::Clicks() {
  // A button set by the layout wins; otherwise the found one is kept in the field for later calls.
  if (!button) button = GetNode().GetComponent<Meta::Shared::SimpleButton>();
  if (!button) {
    Platform::Log::Error("navigation button \"" + GetNode().Path() + "\" has no SimpleButton");
    return {};
  }
  return button->OnClick();
}

}  // namespace Application::Core::Infra
