/*
 * Subscribes each dock entry's clicks to the navigation call of its screen, anew on every show.
 */
#include "app/widgets/dock/WidgetDockView.h"

#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/dock/WidgetDockButtonView.h"

namespace Application::Core::View::Widgets::Dock {

using Infra::Providers::NavigationProvider;

void WidgetDockView::OnShow() {
  Follow(homeButton, &NavigationProvider::Home);
  Follow(analyticsButton, &NavigationProvider::Statistics);
  Follow(activitiesButton, &NavigationProvider::Activities);
  Follow(journalButton, &NavigationProvider::Journal);
  Follow(moreButton, &NavigationProvider::Settings);
}

void WidgetDockView::Follow(WidgetDockButtonView* entry, void (*open)()) {
  // An entry the layout left unset is skipped and the others still work.
  if (entry == nullptr) return;
  // Only the plain function pointer is captured, so the handler does not depend on this view's
  // lifetime.
  OwnWhileShown(entry->OnClick().Subscribe([open](Morvane::Reactivex::Unit) { open(); }));
}

}  // namespace Application::Core::View::Widgets::Dock
