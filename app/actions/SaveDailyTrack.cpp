#include "app/actions/SaveDailyTrack.h"

namespace Application::Core::Actions {

SaveDailyTrack::SaveDailyTrack(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository)
    : repository_(std::move(repository)) {}

void SaveDailyTrack::Execute(const Domain::Tracks::DailyTrack& track) { repository_->Save(track); }

}  // namespace Application::Core::Actions
