#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Platform {

// The wall-clock seam: what time it is now and which time zone the device is in. Code asks
// Clock::Current() and never the system directly, so headless runs and tests can put the app on
// any date, in any zone, and move time at will.
//
// Instants are 100-nanosecond ticks since 1970-01-01T00:00:00 UTC. Zones are IANA names
// ("Europe/Madrid"). Monotonic frame time is not part of this seam; the frame loop owns it.
//
// Main thread only: the process-wide clock is swapped without locking.
class Clock {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  virtual ~Clock() = default;

  // Now as 100 ns ticks since the Unix epoch (UTC).
  virtual int64_t NowUnixTicks() const = 0;
  // The device's IANA time-zone name.
  virtual std::string TimeZone() const = 0;

  // The clock the whole process reads; a SystemClock until Use() replaces it.
  static Clock& Current();
  // Replaces the process-wide clock and returns the one it replaced (null while the default
  // system clock was never made); nullptr goes back to the system clock.
  static std::shared_ptr<Clock> Use(std::shared_ptr<Clock> clock);
};

}  // namespace Platform
