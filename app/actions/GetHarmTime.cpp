/*
 * Asks the repository for the track that starts the counter and returns just its date, time of day
 * included.
 */
#include "app/actions/GetHarmTime.h"

namespace Application::Core::Actions {

GetHarmTime::GetHarmTime(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository)
    : repository_(std::move(repository)) {}

Morvane::Utils::DateTime GetHarmTime::Execute() const {
  return repository_->GetLastFreeHarmTrack().GetDate();
}

}  // namespace Application::Core::Actions
