#pragma once

#include <string>

#include "platform/clock/ZonedClock.h"

namespace Platform {

// A clock that only moves when told to: headless runs and tests set "now" and the zone, then
// advance time themselves. It starts at the Unix epoch in UTC unless told otherwise.
//
// A local "now" such as --now 2026-03-15T10:30:00 --tz Europe/Madrid is set in that order:
// install the clock, set its zone, then convert the local time (which reads the current zone):
//   auto clock = std::make_shared<Platform::VirtualClock>();
//   Platform::Clock::Use(clock);
//   clock->SetTimeZone("Europe/Madrid");
//   clock->SetNow(Morvane::Utils::ToUnixTicks(Morvane::Utils::DateTime::ParseIso(now)));
class VirtualClock : public ZonedClock {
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
