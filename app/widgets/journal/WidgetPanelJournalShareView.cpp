/*
 * Connects the share button to the journal share screen on each showing; a layout without the
 * button is accepted and simply leaves the panel with nothing to click.
 */
#include "app/widgets/journal/WidgetPanelJournalShareView.h"

#include "app/infra/providers/NavigationProvider.h"

namespace Application::Core::View::Widgets::Journal {

void WidgetPanelJournalShareView::OnShow() { OnClick(); }

void WidgetPanelJournalShareView::Share() const {
  Infra::Providers::NavigationProvider::JournalShare();
}

void WidgetPanelJournalShareView::OnClick() {
  if (!shareButton) return;
  OwnWhileShown(shareButton->OnClick().Subscribe([this] { Share(); }));
}

}  // namespace Application::Core::View::Widgets::Journal
