#pragma once

#include <string>

#include "platform/clock/Clock.h"

namespace Platform {

// Real time from the operating system. The zone is read once, when the clock is made: from TZ
// when it names a known zone, else from /etc/timezone or the /etc/localtime link, else "UTC".
// It is read once because the time-zone conversions themselves set TZ while they work.
// FIXME: a zone change of the device while the app runs is not noticed until the next start.
class SystemClock : public Clock {
 public:
  SystemClock();

  int64_t NowUnixTicks() const override;
  std::string TimeZone() const override;

 private:
  std::string zone_;
};

}  // namespace Platform
