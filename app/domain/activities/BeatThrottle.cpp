#include "app/domain/activities/BeatThrottle.h"

namespace Application::Core::Domain::Activities {

bool BeatThrottle::Pass(double nowSeconds) {
  // Held-back signals leave lastPassed_ alone, so a steady burst cannot block forever: with a
  // window of 0.5, signals at 0, 0.3 and 0.6 give pass, hold, pass.
  if (passedOnce_ && nowSeconds - lastPassed_ < window_) return false;
  passedOnce_ = true;
  lastPassed_ = nowSeconds;
  return true;
}

}  // namespace Application::Core::Domain::Activities
