#include "app/screens/track/TrackingActions.h"

#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::View::Screens::Track {
namespace {

using Domain::Tracks::DailyTracksRepository;

// FIXME: take the actions from ActionProvider once it hands them out; the repository keeps no
// state between calls, so these instances see exactly what the providers' would.
std::shared_ptr<DailyTracksRepository> Repository() {
  static const auto repository = std::make_shared<DailyTracksRepository>();
  return repository;
}

template <typename Action>
std::shared_ptr<Action> Make() {
  return std::make_shared<Action>(Repository());
}

}  // namespace

std::shared_ptr<Actions::GetDailyTrack> TrackingActions::GetDailyTrack() { return Make<Actions::GetDailyTrack>(); }
std::shared_ptr<Actions::SaveDailyTrack> TrackingActions::SaveDailyTrack() { return Make<Actions::SaveDailyTrack>(); }
std::shared_ptr<Actions::GetHarmTime> TrackingActions::GetHarmTime() { return Make<Actions::GetHarmTime>(); }
std::shared_ptr<Actions::SetCounter> TrackingActions::SetCounter() { return Make<Actions::SetCounter>(); }
std::shared_ptr<Actions::Pledge> TrackingActions::Pledge() { return Make<Actions::Pledge>(); }
std::shared_ptr<Actions::HasPledged> TrackingActions::HasPledged() { return Make<Actions::HasPledged>(); }

}  // namespace Application::Core::View::Screens::Track
