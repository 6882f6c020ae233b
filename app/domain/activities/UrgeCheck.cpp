/*
 * Adds up viewing time from paired shown and hidden calls, and spends it when a question is
 * granted. All calls must use the same clock.
 */
#include "app/domain/activities/UrgeCheck.h"

#include "libs/storage/StorageService.h"

namespace Application::Core::Domain::Activities {

UrgeCheck& UrgeCheck::Instance() {
  static auto* instance = new UrgeCheck();
  return *instance;
}

bool UrgeCheck::IsEnabled() { return Morvane::Storage::StorageService::GetBool(kEnabledKey, true); }

void UrgeCheck::ActivityShown(const std::string& id, double now) {
  // A screen shown again without being hidden (a reload of the same activity) counts once.
  ActivityHidden(now);
  shownSince_ = now;
  lastActivity_ = id;
}

void UrgeCheck::ActivityHidden(double now) {
  // A time that is not later than the start adds nothing, so the sum never shrinks.
  if (shownSince_ && now > *shownSince_) gathered_ += now - *shownSince_;
  shownSince_.reset();
}

double UrgeCheck::GatheredSeconds(double now) const {
  return gathered_ + (shownSince_ && now > *shownSince_ ? now - *shownSince_ : 0);
}

// A refusal keeps the gathered time: with 70 seconds gathered and the last question at 100, a call
// at 500 is refused and one at 700 passes.
bool UrgeCheck::TakeQuestion(double now) {
  if (!IsEnabled() || GatheredSeconds(now) < kMinimumSeconds) return false;
  if (lastAsked_ && now - *lastAsked_ < kQuietSeconds) return false;
  lastAsked_ = now;
  gathered_ = 0;
  // A view still open counts from now on, or its earlier seconds would count twice.
  if (shownSince_) shownSince_ = now;
  return true;
}

}  // namespace Application::Core::Domain::Activities
