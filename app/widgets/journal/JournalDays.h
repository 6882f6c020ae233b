#pragma once

#include <functional>

#include "app/domain/tracks/DailyTrack.h"

namespace Engine {
class Node;
}

namespace Application::Core::View::Widgets::Journal {

class JournalDayView;

// Makes a day cell inside a container: the layout's choice of cell.
using JournalDayTemplate = std::function<JournalDayView&(Engine::Node& container)>;

// Adds the cell of one track to `container`, as the week strip and the month calendar both do:
// the notes dot, the date, the status colour, dimmed when still to come. A day up to today opens
// its check-in with that very track when tapped; later days do nothing. The click subscription
// belongs to the cell, so it ends with it.
JournalDayView& AddCalendarDay(const JournalDayTemplate& journalDayTemplate,
                               const Domain::Tracks::DailyTrack& track, Engine::Node& container);

}  // namespace Application::Core::View::Widgets::Journal
