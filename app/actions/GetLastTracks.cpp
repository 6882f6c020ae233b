#include "app/actions/GetLastTracks.h"

namespace Application::Core::Actions {

using Morvane::Utils::DateTime;

GetLastTracks::GetLastTracks(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository)
    : repository_(std::move(repository)) {}

// Days back are wall-clock days: the same time of day on each earlier calendar date.
std::vector<Domain::Tracks::DailyTrack> GetLastTracks::Execute(int amount) const {
  if (amount <= 0) return {};
  const DateTime now = DateTime::Now();
  std::vector<DateTime> dates;
  dates.reserve(static_cast<size_t>(amount));
  for (int i = amount - 1; i >= 0; --i) dates.push_back(now.AddDays(-i));
  return repository_->Get(dates);
}

}  // namespace Application::Core::Actions
