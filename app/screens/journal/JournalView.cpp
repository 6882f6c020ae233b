/*
 * Connects the two buttons of the journal screen to navigation whenever it is shown, and tells the
 * reminder base class which node is today's check-in.
 */
#include "app/screens/journal/JournalView.h"

#include <stdexcept>

#include "app/infra/providers/NavigationProvider.h"
#include "platform/engine/Node.h"

namespace Application::Core::View::Screens::Journal {

void JournalView::OnCreate() {
  if (!shareJournal || !dailyTrack) throw std::logic_error("JournalView is missing a layout field");
}

void JournalView::OnShow() {
  // The base class has its own work to do on show, which this override would otherwise drop.
  TodayReminder::OnShow();
  OnShareJournal();
  OnTrack();
}

void JournalView::OnShareJournal() {
  OwnWhileShown(shareJournal->OnClick().Subscribe([this] { GoToJournal(); }));
}

void JournalView::OnTrack() {
  OwnWhileShown(dailyTrack->OnClick().Subscribe([this] { Track(); }));
}

void JournalView::Track() const { OpenTodayTrack(); }

void JournalView::GoToJournal() const { Infra::Providers::NavigationProvider::JournalShare(); }

Engine::Node* JournalView::CheckInNode() const {
  // Null stands for a button that is not set.
  return dailyTrack ? &dailyTrack->GetNode() : nullptr;
}

}  // namespace Application::Core::View::Screens::Journal
