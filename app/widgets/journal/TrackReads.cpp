#include "app/widgets/journal/TrackReads.h"

#include <memory>

#include "app/actions/GetDailyTrack.h"
#include "app/actions/GetLastTracks.h"
#include "app/actions/GetMonthTracks.h"

namespace Application::Core::View::Widgets::Journal {
namespace {

using Domain::Tracks::DailyTracksRepository;

// FIXME: take the actions from ActionProvider once it hands them out; the repository keeps no
// state, so these copies see exactly what the providers' would.
std::shared_ptr<DailyTracksRepository> Repository() {
  static const auto repository = std::make_shared<DailyTracksRepository>();
  return repository;
}

}  // namespace

std::vector<Domain::Tracks::DailyTrack> TrackReads::LastTracks(int amount) {
  return Actions::GetLastTracks(Repository()).Execute(amount);
}

std::vector<Domain::Tracks::DailyTrack> TrackReads::MonthTracks(const Morvane::Utils::DateTime& date) {
  return Actions::GetMonthTracks(Repository()).Execute(date);
}

Domain::Tracks::DailyTrack TrackReads::DailyTrack(const Morvane::Utils::DateTime& date) {
  return Actions::GetDailyTrack(Repository()).Execute(date);
}

}  // namespace Application::Core::View::Widgets::Journal
