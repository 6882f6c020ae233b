/*
 * On each showing, either hides its own node because a passcode is enabled, or connects the secure
 * button to the passcode settings screen.
 */
#include "app/widgets/journal/WidgetPanelJournalPrivateView.h"

#include "app/infra/providers/NavigationProvider.h"
#include "app/infra/providers/RepositoryProvider.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Widgets::Journal {

bool WidgetPanelJournalPrivateView::IsPasscodeEnabled() {
  return Infra::Providers::RepositoryProvider::PasscodeRepository()->IsPasscodeEnabled();
}

void WidgetPanelJournalPrivateView::OnShow() {
  if (IsPasscodeEnabled()) {
    Hide();
    // Returning here leaves the button without a subscription while the panel is hidden.
    return;
  }
  OnClick();
}

void WidgetPanelJournalPrivateView::Hide() { GetNode().SetActive(false); }

void WidgetPanelJournalPrivateView::SecureData() const {
  Infra::Providers::NavigationProvider::PasscodeSettings();
}

void WidgetPanelJournalPrivateView::OnClick() {
  // The button is optional: without it the panel still shows, but nothing opens the settings.
  if (!secureButton) return;
  OwnWhileShown(secureButton->OnClick().Subscribe([this] { SecureData(); }));
}

}  // namespace Application::Core::View::Widgets::Journal
