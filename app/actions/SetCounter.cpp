#include "app/actions/SetCounter.h"

#include <vector>

#include "app/domain/tags/Tags.h"
#include "app/domain/tracks/CalendarDay.h"

namespace Application::Core::Actions {

using Domain::Tracks::CalendarDay;
using Domain::Tracks::DailyTrack;
using Morvane::Utils::DateTime;

SetCounter::SetCounter(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository)
    : repository_(std::move(repository)) {}

// The days after the chosen one never include the chosen day itself, so all the tracks can be
// read at once and saved in one write, in the same order as one save per day would.
bool SetCounter::Execute(const DateTime& time) {
  const DateTime now = DateTime::Now();
  const int64_t days = CalendarDay::Of(now) - CalendarDay::Of(time);
  std::vector<DateTime> dates;
  for (int64_t i = days - 1; i >= 0; --i) dates.push_back(now.AddDays(static_cast<double>(-i)));
  dates.push_back(time);

  std::vector<DailyTrack> tracks = repository_->Get(dates);
  const auto& harmed = Domain::Tags::Tags::Get().No;
  for (size_t i = 0; i + 1 < tracks.size(); ++i) tracks[i].UnSelectTag(harmed);
  DailyTrack& chosen = tracks.back();
  chosen.SelectTag(harmed, 1);
  chosen.SetDate(time);
  return repository_->Save(tracks);
}

}  // namespace Application::Core::Actions
