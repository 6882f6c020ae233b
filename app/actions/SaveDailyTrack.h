#pragma once

#include <memory>

#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::Actions {

// Stores one check-in, replacing the stored track of its day; written and flushed at once.
class SaveDailyTrack {
 public:
  explicit SaveDailyTrack(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository);

  void Execute(const Domain::Tracks::DailyTrack& track);

 private:
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository_;
};

}  // namespace Application::Core::Actions
