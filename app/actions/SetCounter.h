#pragma once

#include <memory>

#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::Actions {

// Makes a chosen moment the start of the harm-free counter by rewriting tracks: every day after
// the chosen one, up to today, loses its "harm_no" (and is stored, empty or not), and the chosen
// day gets "harm_no" with the chosen moment as its date. Earlier days are left as they are.
class SetCounter {
 public:
  explicit SetCounter(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository);

  // The counter then starts at `time`, to the whole second that a stored date keeps. False when
  // the store could not keep the tracks (StorageService::LastWriteFailure says why).
  bool Execute(const Morvane::Utils::DateTime& time);

 private:
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository_;
};

}  // namespace Application::Core::Actions
