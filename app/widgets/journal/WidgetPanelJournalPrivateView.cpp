#include "app/widgets/journal/WidgetPanelJournalPrivateView.h"

#include "app/infra/providers/NavigationProvider.h"
#include "libs/storage/StorageService.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Widgets::Journal {

bool WidgetPanelJournalPrivateView::IsPasscodeEnabled() {
  // FIXME: ask the passcode repository once it exists; this is the key it owns.
  return Morvane::Storage::StorageService::GetBool("passcode_enabled", false);
}

void WidgetPanelJournalPrivateView::OnShow() {
  if (IsPasscodeEnabled()) {
    Hide();
    return;
  }
  OnClick();
}

void WidgetPanelJournalPrivateView::Hide() { GetNode().SetActive(false); }

void WidgetPanelJournalPrivateView::SecureData() const { Infra::Providers::NavigationProvider::PasscodeSettings(); }

void WidgetPanelJournalPrivateView::OnClick() {
  if (!secureButton) return;
  OwnWhileShown(secureButton->OnClick().Subscribe([this] { SecureData(); }));
}

}  // namespace Application::Core::View::Widgets::Journal
