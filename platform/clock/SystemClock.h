#pragma once

#include <optional>
#include <string>

#include "platform/clock/ZonedClock.h"

namespace Platform {

// Real time from the operating system. The zone is read when the clock is made: from the TZ the
// process started with when it names a known zone, else from /etc/timezone or the
// /etc/localtime link, else "UTC". The starting TZ is used, not the current one, because the
// time-zone conversions set TZ while they work.
// FIXME: a zone change of the device while the app runs is not noticed until the next start.
class SystemClock : public ZonedClock {
 public:
  SystemClock();
  // Takes the zone from the given TZ text instead of the process's own.
  explicit SystemClock(const std::optional<std::string>& tzVariable);

  int64_t NowUnixTicks() const override;
  std::string TimeZone() const override;

 private:
  std::string zone_;
};

}  // namespace Platform
