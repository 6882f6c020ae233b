#pragma once

#include <utility>

#include "app/domain/learnings/Learning.h"
#include "core/time/DateTime.h"

namespace Application::Core::Domain::Learnings {

// One received item and the local date and time it was received.
class OwnLearning {
 public:
  OwnLearning(LearningPtr learning, Morvane::Utils::DateTime date)
      : learning_(std::move(learning)), date_(date) {}

  const LearningPtr& GetLearning() const { return learning_; }
  const Morvane::Utils::DateTime& GetDate() const { return date_; }

 private:
  LearningPtr learning_;
  Morvane::Utils::DateTime date_;
};

}  // namespace Application::Core::Domain::Learnings
