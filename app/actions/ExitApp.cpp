/*
 * Asks whether to leave and runs the stored callback when the answer is the accept label; with
 * asking switched off it does nothing.
 */
#include "app/actions/ExitApp.h"

#include <string>
#include <utility>

#include "core/log/Log.h"
#include "libs/dialogs/DialogService.h"
#include "libs/localizations/LocalizationService.h"

namespace Application::Core::Actions {

using Morvane::Localizations::LocalizationService;

ExitApp::ExitApp(bool asks, MoveToBackground moveToBackground)
    : asks_(asks), moveToBackground_(std::move(moveToBackground)) {}

// The dialog reports once and completes, which ends the subscription; nothing needs keeping.
void ExitApp::Execute() {
  if (!asks_) return;
  std::string accept = LocalizationService::GetText("accept");
  // The handler gets its own copies of the label and the callback, so a late answer does not
  // depend on this object still being alive.
  Morvane::Dialogs::DialogService::ShowDialog(
      LocalizationService::GetText("exit_modal_title"),
      LocalizationService::GetText("exit_modal_description"), accept,
      LocalizationService::GetText("cancel"))
      .Subscribe(
          [accept, move = moveToBackground_](const std::string& pressed) {
            // An empty callback is skipped, since calling an empty std::function throws.
            if (pressed == accept && move) move();
          },
          [](const Morvane::Reactivex::Error& error) {
            Platform::Log::Warning("exit prompt could not be shown: " + error.message);
          });
}

}  // namespace Application::Core::Actions
