/*
 * Turns one track into a finished day cell: the template makes the cell in the container, the
 * setters take over the track's values, and a day that has passed also gets a tap handler.
 */
#include "app/widgets/journal/JournalDays.h"

#include <memory>
#include <stdexcept>

#include "app/infra/providers/NavigationProvider.h"
#include "app/widgets/journal/JournalDayView.h"

namespace Application::Core::View::Widgets::Journal {

JournalDayView& AddCalendarDay(const JournalDayTemplate& journalDayTemplate,
                               const Domain::Tracks::DailyTrack& track, Engine::Node& container) {
  // Calling an empty std::function would throw std::bad_function_call; this error names what is
  // missing, before any cell is added.
  if (!journalDayTemplate) throw std::logic_error("AddCalendarDay needs a day template");
  JournalDayView& day = journalDayTemplate(container);
  day.SetNotes(track.HasNotes());
  day.SetDate(track.GetDate());
  day.SetStatus(track.GetStatus());
  day.SetTransparency(track.HasPassed());
  if (track.HasPassed()) {
    // A fresh copy per click: the check-in screen edits the object it is handed.
    day.Own(day.OnClick().Subscribe([track] {
      Infra::Providers::NavigationProvider::Track(
          std::make_shared<Domain::Tracks::DailyTrack>(track));
    }));
  }
  return day;
}

}  // namespace Application::Core::View::Widgets::Journal
