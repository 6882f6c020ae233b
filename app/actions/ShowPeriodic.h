#pragma once

namespace Application::Core::Actions {

// Considers the occasional prompts (the rating request) when home is shown; true when one was
// shown.
//
// FIXME: the prompts are not built yet, so no prompt is ever due and this answers false.
class ShowPeriodic {
 public:
  bool Execute() const;
};

}  // namespace Application::Core::Actions
