#pragma once

#include <memory>

#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::Actions {

// The start of the harm-free counter, time of day included: the date of the newest track tagged
// "harm_no", or of the oldest track when none is. Derived from the tracks on every call.
class GetHarmTime {
 public:
  explicit GetHarmTime(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository);

  Morvane::Utils::DateTime Execute() const;

 private:
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository_;
};

}  // namespace Application::Core::Actions
