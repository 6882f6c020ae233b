#pragma once

#include <memory>

#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::Actions {

// The check-in of a calendar day: the stored track, or a new empty one dated `date`.
class GetDailyTrack {
 public:
  explicit GetDailyTrack(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository);

  Domain::Tracks::DailyTrack Execute(const Morvane::Utils::DateTime& date) const;

 private:
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository_;
};

}  // namespace Application::Core::Actions
