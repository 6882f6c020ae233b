#pragma once

#include <memory>
#include <vector>

#include "app/domain/periodic/PeriodicAction.h"

namespace Application::Core::Actions {

// Considers the occasional prompts once per calendar day, when home is first shown that day:
// the first prompt that is due is shown (later ones are not asked, so their scores stay).
// True when one was shown.
class ShowPeriodic {
 public:
  explicit ShowPeriodic(std::vector<std::shared_ptr<Domain::Periodic::PeriodicAction>> prompts);

  bool Execute() const;

 private:
  std::vector<std::shared_ptr<Domain::Periodic::PeriodicAction>> prompts_;
};

}  // namespace Application::Core::Actions
