#pragma once

#include <memory>

#include "app/domain/learnings/OwnLearningRepository.h"

namespace Application::Core::Actions {

// Whether an item has been received on today's local calendar date: the daily learn to-do.
class HasLearn {
 public:
  explicit HasLearn(std::shared_ptr<Domain::Learnings::OwnLearningRepository> repository);

  bool Execute() const;

 private:
  std::shared_ptr<Domain::Learnings::OwnLearningRepository> repository_;
};

}  // namespace Application::Core::Actions
