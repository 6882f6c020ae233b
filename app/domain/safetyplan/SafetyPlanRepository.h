#pragma once

#include <optional>

#include "app/domain/safetyplan/SafetyPlan.h"

namespace Application::Core::Domain::SafetyPlan {

// The safety plan under "safety_plan": one compact JSON object with an array per step, in step
// order ({"step_1":[{"text":"...","link":"Breath"}],...,"step_7":[]}); an entry without a link
// has no "link" member. A document that cannot be read is kept aside (StoredDocument) and reads
// as an empty plan; entries over the limits are dropped on reading, never stored again.
class SafetyPlanRepository {
 public:
  static constexpr const char* StorageKey = "safety_plan";

  SafetyPlan Get() const;
  // Nothing when the stored document could not be read (it has been kept aside).
  std::optional<SafetyPlan> TryGet() const;
  // False when the store refused the write (StorageService::LastWriteFailure says why).
  bool Save(const SafetyPlan& plan) const;
};

}  // namespace Application::Core::Domain::SafetyPlan
