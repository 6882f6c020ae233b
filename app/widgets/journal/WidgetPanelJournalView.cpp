/*
 * Adds two click routes to the inherited reminder: one opens today's track, the other the journal.
 */
#include "app/widgets/journal/WidgetPanelJournalView.h"

#include <stdexcept>

#include "app/infra/providers/NavigationProvider.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Widgets::Journal {

void WidgetPanelJournalView::OnCreate() {
  // Only the buttons are required, as their clicks are subscribed to unchecked; a null alertIcon
  // is fine because ShowAlert skips it.
  if (!dailyTrackButton || !moreButton)
    throw std::logic_error("WidgetPanelJournalView is missing a layout field");
}

void WidgetPanelJournalView::OnShow() {
  // The base call sets the alert and starts the beat, so leaving it out would silence the
  // reminder.
  TodayReminder::OnShow();
  OnDailyTrack();
  OnMore();
}

void WidgetPanelJournalView::OnDailyTrack() {
  OwnWhileShown(dailyTrackButton->OnClick().Subscribe([this] { OpenTodayTrack(); }));
}

void WidgetPanelJournalView::OnMore() {
  OwnWhileShown(moreButton->OnClick().Subscribe([this] { OpenJournal(); }));
}

void WidgetPanelJournalView::OpenJournal() const {
  Infra::Providers::NavigationProvider::Journal();
}

Engine::Node* WidgetPanelJournalView::CheckInNode() const {
  return dailyTrackButton ? &dailyTrackButton->GetNode() : nullptr;
}

}  // namespace Application::Core::View::Widgets::Journal
