#pragma once

#include <memory>

#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::Actions {

// Whether today's pledge was taken. A new day starts unpledged, as its track is new.
class HasPledged {
 public:
  explicit HasPledged(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository);

  bool Execute() const;

 private:
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository_;
};

}  // namespace Application::Core::Actions
