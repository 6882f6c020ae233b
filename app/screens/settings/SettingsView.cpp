/*
 * Takes the user home when the home button is pressed, listening only while the screen is shown.
 */
#include "app/screens/settings/SettingsView.h"

#include "app/infra/providers/NavigationProvider.h"

namespace Application::Core::View::Screens::Settings {

void SettingsView::OnShow() {
  if (!homeButton) return;
  OwnWhileShown(
      homeButton->OnClick().Subscribe([] { Infra::Providers::NavigationProvider::Home(); }));
}

}  // namespace Application::Core::View::Screens::Settings
