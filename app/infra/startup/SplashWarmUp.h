#pragma once

#include "core/reactivex/Disposable.h"

namespace Application::Core::Infra {

// What the first screen would otherwise do in its first frame, done while the splash stands
// still: the check-ins parsed (into the one parsed copy every screen reads), the dock's pictures
// read and the fonts of each text style loaded. One piece a frame, so the splash's own fade never
// stalls. Disposing the handle stops what has not run yet.
class SplashWarmUp {
 public:
  static constexpr double kFirstStepSeconds = 0.1;
  static constexpr double kStepSeconds = 0.05;

  static Morvane::Reactivex::Disposable Start();
};

}  // namespace Application::Core::Infra
