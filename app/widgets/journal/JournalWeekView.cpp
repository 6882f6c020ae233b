/*
 * Shows a week of tracks by emptying the container and building a calendar day for each track from
 * the template whenever the component is shown.
 */
#include "app/widgets/journal/JournalWeekView.h"

#include <stdexcept>

#include "app/widgets/journal/TrackReads.h"
#include "libs/utils/ui/DestroyChild.h"

namespace Application::Core::View::Widgets::Journal {

void JournalWeekView::OnCreate() {
  // Both fields come from the layout and are dereferenced unchecked afterwards, so a gap stops
  // creation here.
  if (!journalDayTemplate || !weekTracksContainer) {
    throw std::logic_error("JournalWeekView is missing a layout field");
  }
}

void JournalWeekView::OnShow() {
  // Clearing comes first because AddDays only appends; without it a second showing would leave
  // fourteen days.
  ClearDays();
  AddDays();
}

void JournalWeekView::AddDays() {
  for (const auto& track : Widgets::Journal::TrackReads::LastTracks(kDays)) {
    AddCalendarDay(track);
  }
}

void JournalWeekView::AddCalendarDay(const Domain::Tracks::DailyTrack& track) {
  Journal::AddCalendarDay(journalDayTemplate, track, *weekTracksContainer);
}

void JournalWeekView::ClearDays() { Morvane::Utils::UI::DestroyChild(*weekTracksContainer); }

}  // namespace Application::Core::View::Widgets::Journal
