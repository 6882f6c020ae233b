#include "app/actions/ExitApp.h"

#include "libs/utils/PlatformUtils.h"

namespace Application::Core::Actions {

void ExitApp::Execute() {
  if (!Morvane::Utils::PlatformUtils::IsAndroid()) return;
  // FIXME: on Android, show the two-button dialog ("exit_modal_title", "exit_modal_description",
  // "accept", "cancel") and move the task to the background when the pressed text is the
  // localised "accept", once the dialog service and the Android bridge exist.
}

}  // namespace Application::Core::Actions
