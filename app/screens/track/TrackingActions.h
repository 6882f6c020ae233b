#pragma once

#include <memory>

#include "app/actions/GetDailyTrack.h"
#include "app/actions/GetHarmTime.h"
#include "app/actions/HasPledged.h"
#include "app/actions/Pledge.h"
#include "app/actions/SaveDailyTrack.h"
#include "app/actions/SetCounter.h"

namespace Application::Core::View::Screens::Track {

// The actions the check-in, counter and pledge screens and the daily to-dos run: one place that
// knows where they come from.
class TrackingActions {
 public:
  static std::shared_ptr<Actions::GetDailyTrack> GetDailyTrack();
  static std::shared_ptr<Actions::SaveDailyTrack> SaveDailyTrack();
  static std::shared_ptr<Actions::GetHarmTime> GetHarmTime();
  static std::shared_ptr<Actions::SetCounter> SetCounter();
  static std::shared_ptr<Actions::Pledge> Pledge();
  static std::shared_ptr<Actions::HasPledged> HasPledged();
};

}  // namespace Application::Core::View::Screens::Track
