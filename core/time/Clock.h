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
// The clock also owns the zone's rules (OffsetAt, ToUtc), so that nothing in this layer reads
// the system's time-zone data: platform/clock implements them from tzdata. Until a clock is
// installed the process reads the system time in UTC.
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
  // The zone's offset from UTC, in seconds, at an instant (Unix seconds).
  virtual int64_t OffsetAt(int64_t unixSeconds) const = 0;
  // The instant of a local wall-clock time, given as the Unix seconds it would be in UTC; times
  // the zone skips or repeats follow the rule of the implementation.
  virtual int64_t ToUtc(int64_t wallSeconds) const = 0;

  // The clock the whole process reads; the system time in UTC until Use() installs one.
  static Clock& Current();
  // Replaces the process-wide clock and returns the one it replaced (null while the default
  // clock was never made); nullptr goes back to the default.
  static std::shared_ptr<Clock> Use(std::shared_ptr<Clock> clock);
};

}  // namespace Platform
