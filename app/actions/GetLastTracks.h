#pragma once

#include <memory>
#include <vector>

#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::Actions {

// The check-ins of the `amount` most recent days, oldest first and ending with today. A day
// without a stored track gives a new empty one at the current wall-clock time of that day.
class GetLastTracks {
 public:
  explicit GetLastTracks(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository);

  // Empty for an amount of 0 or less.
  std::vector<Domain::Tracks::DailyTrack> Execute(int amount) const;

 private:
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository_;
};

}  // namespace Application::Core::Actions
