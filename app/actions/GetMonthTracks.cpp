/*
 * Builds a local midnight for each day of the month and fetches the tracks in a single repository
 * call.
 */
#include "app/actions/GetMonthTracks.h"

namespace Application::Core::Actions {

using Morvane::Utils::DateTime;
using Morvane::Utils::DateTimeKind;

GetMonthTracks::GetMonthTracks(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository)
    : repository_(std::move(repository)) {}

std::vector<Domain::Tracks::DailyTrack> GetMonthTracks::Execute(const DateTime& date) const {
  const int days = DateTime::DaysInMonth(date.Year(), date.Month());
  std::vector<DateTime> dates;
  dates.reserve(static_cast<size_t>(days));
  // Days count from 1 and include the last, so a date in February 2024 gives 29 entries.
  for (int day = 1; day <= days; ++day) {
    dates.emplace_back(date.Year(), date.Month(), day, 0, 0, 0, 0, DateTimeKind::Local);
  }
  return repository_->Get(dates);
}

}  // namespace Application::Core::Actions
