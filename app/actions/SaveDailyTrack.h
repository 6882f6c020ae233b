#pragma once

#include <memory>

#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::Actions {

// Stores one check-in in place of the record it was read from; written and flushed at once.
// False when the store could not keep it (StorageService::LastWriteFailure says why).
class SaveDailyTrack {
 public:
  explicit SaveDailyTrack(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository);

  bool Execute(const Domain::Tracks::DailyTrack& track);

 private:
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository_;
};

}  // namespace Application::Core::Actions
