#pragma once

#include <string>
#include <string_view>

#include "core/time/DateTime.h"

namespace Application::Core::Domain::Periodic {

// The scores of the occasional prompts ("periodic_" + name) and the last day on which they were
// considered ("periodic_date").
class PeriodicRepository {
 public:
  static constexpr const char* kDateKey = "periodic_date";

  static std::string GetKey(std::string_view name);
  // Adds 1 to the stored score (`scoreInitial` when none); at `scoreLimit` or above the score
  // starts again at 0 and the answer is true.
  bool Attempt(std::string_view name, int scoreInitial, int scoreLimit) const;
  int CurrentScore(std::string_view name, int initial) const;
  void SaveScore(std::string_view name, int score) const;

  // Whether the prompts were already considered on the calendar day of `today`; a stored date
  // that cannot be read counts as never.
  bool WasConsideredOn(const Morvane::Utils::DateTime& today) const;
  void SaveConsidered(const Morvane::Utils::DateTime& today) const;
};

}  // namespace Application::Core::Domain::Periodic
