#pragma once

#include <memory>

#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::Actions {

// Takes today's pledge: today's track is marked pledged and stored, even when it holds nothing
// else yet.
class Pledge {
 public:
  explicit Pledge(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository);

  void Execute();

 private:
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository_;
};

}  // namespace Application::Core::Actions
