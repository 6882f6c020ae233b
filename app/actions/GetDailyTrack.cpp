/*
 * Passes the date unchanged to the repository, which does the matching of dates to tracks; nothing
 * is cached here.
 */
#include "app/actions/GetDailyTrack.h"

namespace Application::Core::Actions {

GetDailyTrack::GetDailyTrack(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository)
    : repository_(std::move(repository)) {}

Domain::Tracks::DailyTrack GetDailyTrack::Execute(const Morvane::Utils::DateTime& date) const {
  return repository_->Get(date);
}

}  // namespace Application::Core::Actions
