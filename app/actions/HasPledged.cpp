/*
 * Reads the track for the current moment and returns its pledge flag, so the answer follows the
 * device clock.
 */
#include "app/actions/HasPledged.h"

namespace Application::Core::Actions {

HasPledged::HasPledged(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository)
    : repository_(std::move(repository)) {}

bool HasPledged::Execute() const {
  return repository_->Get(Morvane::Utils::DateTime::Now()).HasPledged();
}

}  // namespace Application::Core::Actions
