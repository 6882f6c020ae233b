#pragma once

#include <memory>
#include <vector>

#include "app/domain/learnings/OwnLearningRepository.h"

namespace Application::Core::Actions {

// Every received item that can still be shown, newest first.
class GetOwnLearnings {
 public:
  explicit GetOwnLearnings(std::shared_ptr<Domain::Learnings::OwnLearningRepository> repository);

  std::vector<Domain::Learnings::OwnLearning> Execute() const;

 private:
  std::shared_ptr<Domain::Learnings::OwnLearningRepository> repository_;
};

}  // namespace Application::Core::Actions
