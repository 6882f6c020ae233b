// "safety_plan", the person's seven steps, read the way the safety plan screen reads it; what
// reads must keep to the plan's limits, save, and read back the same.
#include <cstdlib>

#include "app/domain/safetyplan/SafetyPlanRepository.h"
#include "tests/fuzz/StoredInput.h"

namespace Plans = Application::Core::Domain::SafetyPlan;
using Plans::SafetyPlan;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Fuzz::StoredInput input(Plans::SafetyPlanRepository::StorageKey, Fuzz::Text(data, size));
  const Plans::SafetyPlanRepository repository;
  const std::optional<SafetyPlan> plan = repository.TryGet();
  if (!plan) return 0;
  for (int step = 1; step <= SafetyPlan::kSteps; ++step) {
    if (plan->Entries(step).size() > SafetyPlan::kMaxEntries) std::abort();
    for (const Plans::SafetyPlanEntry& entry : plan->Entries(step)) {
      if (entry.text.empty() || SafetyPlan::Clean(entry.text) != entry.text) std::abort();
    }
  }
  if (!repository.Save(*plan)) return 0;
  if (repository.TryGet() != plan) std::abort();
  return 0;
}
