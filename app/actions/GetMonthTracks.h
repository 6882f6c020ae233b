#pragma once

#include <memory>
#include <vector>

#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::Actions {

// One check-in for each day of the calendar month of `date`, in day order. A day without a
// stored track gives a new empty one dated at its midnight.
class GetMonthTracks {
 public:
  explicit GetMonthTracks(std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository);

  std::vector<Domain::Tracks::DailyTrack> Execute(const Morvane::Utils::DateTime& date) const;

 private:
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> repository_;
};

}  // namespace Application::Core::Actions
