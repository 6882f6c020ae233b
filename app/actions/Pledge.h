#pragma once

#include <memory>

#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::Actions {

// Takes today's pledge: today's track is marked pledged and stored, even when it holds nothing
// else yet. False when the store could not keep it (StorageService::LastWriteFailure says why).
class Pledge {
 public:
  explicit Pledge(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository);

  bool Execute();

 private:
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository_;
};

}  // namespace Application::Core::Actions
