/*
 * Hands the track to the repository as it is and returns the success flag, without checking the
 * contents.
 */
#include "app/actions/SaveDailyTrack.h"

namespace Application::Core::Actions {

SaveDailyTrack::SaveDailyTrack(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository)
    : repository_(std::move(repository)) {}

bool SaveDailyTrack::Execute(const Domain::Tracks::DailyTrack& track) {
  return repository_->Save(track);
}

}  // namespace Application::Core::Actions
