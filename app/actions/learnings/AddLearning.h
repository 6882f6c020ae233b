#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/domain/learnings/OwnLearningRepository.h"
#include "app/domain/tracks/DailyTracksRepository.h"

namespace Application::Core::Actions {

// Chooses the next item of a type and stores it as received now.
//
// The choice prefers, in this order: an item not received before, then one that speaks to the
// tag met most often in the five newest check-ins (ties go to the tag met first), then the
// catalogue's order, which is shuffled once per run. Once every item has been received they
// start to repeat.
class AddLearning {
 public:
  struct Result {
    Domain::Learnings::OwnLearning learning;
    // False when the store refused the write: the item is today's for this showing only.
    bool saved;
  };

  AddLearning(std::shared_ptr<Domain::Learnings::OwnLearningRepository> learnings,
              std::shared_ptr<Domain::Tracks::DailyTracksRepository> tracks);

  // Nothing only for a type whose catalogue is empty.
  std::optional<Result> Execute(Domain::Learnings::LearningType type) const;

  // The id of the recurrent tag of these check-ins (newest first), or nothing without tags.
  static std::optional<std::string> RecurrentTag(
      const std::vector<Domain::Tracks::DailyTrack>& newestFirst);
  // The catalogue of a type in its current order.
  static std::vector<Domain::Learnings::LearningPtr> Candidates(
      Domain::Learnings::LearningType type);

  static constexpr std::size_t kRecentTracks = 5;

 private:
  std::shared_ptr<Domain::Learnings::OwnLearningRepository> learnings_;
  std::shared_ptr<Domain::Tracks::DailyTracksRepository> tracks_;
};

}  // namespace Application::Core::Actions
