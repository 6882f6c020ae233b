/*
 * Reads today's track, sets its pledge flag and saves the whole track back, so the day's other
 * entries go with it.
 */
#include "app/actions/Pledge.h"

namespace Application::Core::Actions {

Pledge::Pledge(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository)
    : repository_(std::move(repository)) {}

bool Pledge::Execute() {
  Domain::Tracks::DailyTrack track = repository_->Get(Morvane::Utils::DateTime::Now());
  track.SetPledged(true);
  return repository_->Save(track);
}

}  // namespace Application::Core::Actions
