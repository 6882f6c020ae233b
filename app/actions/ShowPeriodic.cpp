/*
 * Walks an ordered list of prompts, at most once a day, with a stored date as the gate.
 */
#include "app/actions/ShowPeriodic.h"

#include "app/domain/periodic/PeriodicRepository.h"

namespace Application::Core::Actions {

ShowPeriodic::ShowPeriodic(std::vector<std::shared_ptr<Domain::Periodic::PeriodicAction>> prompts)
    : prompts_(std::move(prompts)) {}

bool ShowPeriodic::Execute() const {
  const Domain::Periodic::PeriodicRepository repository;
  const Morvane::Utils::DateTime today = Morvane::Utils::DateTime::Today();
  if (repository.WasConsideredOn(today)) return false;
  // Saved before the prompts are asked, so a day on which none is due is used up too.
  repository.SaveConsidered(today);
  for (const auto& prompt : prompts_) {
    if (!prompt->CanHandle()) continue;
    prompt->Handle();
    return true;
  }
  return false;
}

}  // namespace Application::Core::Actions
