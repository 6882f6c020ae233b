/*
 * Keeps one running score per prompt name and one date shared by them all. Attempt never looks at
 * that date, so a caller that wants one step a day has to ask WasConsideredOn first and call
 * SaveConsidered itself.
 */
#include "app/domain/periodic/PeriodicRepository.h"

#include "core/time/DateParseError.h"
#include "libs/storage/StorageService.h"

namespace Application::Core::Domain::Periodic {

using Morvane::Storage::StorageService;

std::string PeriodicRepository::GetKey(std::string_view name) {
  return "periodic_" + std::string(name);
}

// With an initial score of 3 and a limit of 4, the first call reaches 4, stores 0 and answers
// true; the next three store 1, 2 and 3, and the fourth is due again.
bool PeriodicRepository::Attempt(std::string_view name, int scoreInitial, int scoreLimit) const {
  const int attempt = CurrentScore(name, scoreInitial) + 1;
  SaveScore(name, attempt < scoreLimit ? attempt : 0);
  return attempt >= scoreLimit;
}

int PeriodicRepository::CurrentScore(std::string_view name, int initial) const {
  return StorageService::GetInt(GetKey(name), initial);
}

void PeriodicRepository::SaveScore(std::string_view name, int score) const {
  StorageService::SaveInt(GetKey(name), score);
}

bool PeriodicRepository::WasConsideredOn(const Morvane::Utils::DateTime& today) const {
  if (!StorageService::Has(kDateKey)) return false;
  try {
    return StorageService::GetDate(kDateKey).Date() == today.Date();
  } catch (const Morvane::Utils::DateParseError&) {
    return false;
  }
}

void PeriodicRepository::SaveConsidered(const Morvane::Utils::DateTime& today) const {
  StorageService::SaveDate(kDateKey, today.Date());
}

}  // namespace Application::Core::Domain::Periodic
