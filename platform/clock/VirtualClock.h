#pragma once

#include <string>

#include "platform/clock/Clock.h"

namespace Platform {

// A clock that only moves when told to: headless runs and tests set "now" and the zone, then
// advance time themselves. It starts at the Unix epoch in UTC unless told otherwise.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(int64_t unixTicks = 0, std::string zone = "UTC");

  int64_t NowUnixTicks() const override;
  std::string TimeZone() const override;

  void SetNow(int64_t unixTicks);
  void Advance(int64_t ticks);
  void AdvanceSeconds(double seconds);
  // Throws std::invalid_argument for a name the system's tzdata does not know, so a typo in a
  // --tz option cannot silently run the app in UTC.
  void SetTimeZone(const std::string& zone);

 private:
  int64_t now_;
  std::string zone_;
};

}  // namespace Platform
