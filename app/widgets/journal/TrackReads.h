#pragma once

#include <vector>

#include "app/domain/tracks/DailyTrack.h"
#include "core/time/DateTime.h"

namespace Application::Core::View::Widgets::Journal {

// The check-in reads the journal and statistics make, each through its action: one place that
// knows where the actions come from.
class TrackReads {
 public:
  // GetLastTracks: `amount` days, oldest first, ending today.
  static std::vector<Domain::Tracks::DailyTrack> LastTracks(int amount);
  // GetMonthTracks: one track per day of `date`'s month, day 1 first.
  static std::vector<Domain::Tracks::DailyTrack> MonthTracks(const Morvane::Utils::DateTime& date);
  // GetDailyTrack: the track of `date`'s day.
  static Domain::Tracks::DailyTrack DailyTrack(const Morvane::Utils::DateTime& date);
};

}  // namespace Application::Core::View::Widgets::Journal
